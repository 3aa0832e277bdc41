/// Tweens, clips and their players, for scripts.
#pragma once

namespace Engine {

class LuaState;

void bindAnimation(LuaState& lua);

}  // namespace Engine
