/// Clips and audio sources, for scripts.
#pragma once

namespace Engine {

class LuaState;

void bindAudio(LuaState& lua);

}  // namespace Engine
