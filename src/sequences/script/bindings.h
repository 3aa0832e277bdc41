/// How the scripts hand over a match and ask about it.
#pragma once

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindMatchScript(Engine::LuaState& lua);

}  // namespace Tarvik
