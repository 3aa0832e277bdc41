#pragma once

namespace Engine {
class LuaState;
}

namespace Tarvik {

/// Gives scripts the particle manager, doors and the camera shake.
void bindEffects(Engine::LuaState& lua);

}  // namespace Tarvik
