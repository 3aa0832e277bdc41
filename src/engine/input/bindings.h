#pragma once

namespace Engine {

class LuaState;

/// Gives scripts fingers, keys and gestures.
void bindInput(LuaState& lua);

}  // namespace Engine
