/// Stored preferences and device facts, for scripts.
#pragma once

namespace Engine {

class LuaState;

void bindDevice(LuaState& lua);

}  // namespace Engine
