/// Vectors, colours, clocks, random numbers and the log for scripts.
#pragma once

namespace Engine {

class LuaState;

void bindCore(LuaState& lua);

}  // namespace Engine
