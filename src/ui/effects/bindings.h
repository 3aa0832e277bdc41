#pragma once

namespace Engine {
class LuaState;
}

namespace Tarvik {

/// Gives scripts the particle manager and doors.
void bindEffects(Engine::LuaState& lua);

}  // namespace Tarvik
