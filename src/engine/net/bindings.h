/// Web requests, for scripts.
#pragma once

namespace Engine {

class LuaState;

void bindNet(LuaState& lua);

}  // namespace Engine
