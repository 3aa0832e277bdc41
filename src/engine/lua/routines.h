/// Lua coroutines as routines: what a script gives to `coroutine.yield` is what its routine waits for.
#pragma once

namespace Engine {

class Component;
class LuaState;

/// Binds `Engine.Routine`, the waits and `startRoutine` of components. `Engine.Routine.start` runs on `host`.
void bindRoutines(LuaState& lua, Component& host);

}  // namespace Engine
