/// The UI toolkit as scripts see it.
#pragma once

namespace Engine {

class LuaState;

void bindUi(LuaState& lua);

}  // namespace Engine
