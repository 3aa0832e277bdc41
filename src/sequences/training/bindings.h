/// How the scripts run a training.
#pragma once

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindTraining(Engine::LuaState& lua);

}  // namespace Tarvik
