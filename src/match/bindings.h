/// What the scripts may do with the pitch.
#pragma once

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindMatch(Engine::LuaState& lua);

}  // namespace Tarvik
