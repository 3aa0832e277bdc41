/// Lets a termination signal stop a script that never returns, as Lua's own interpreter does: the signal's handler
/// hooks every Lua thread that is running, and the hook raises an error at that thread's next instruction.
#pragma once

struct lua_State;

namespace Engine {

/// Marks a Lua thread as running while it lives; a null thread marks nothing. Main thread only.
class RunningLuaThread {
public:
    explicit RunningLuaThread(lua_State* thread);
    ~RunningLuaThread();
    RunningLuaThread(const RunningLuaThread&) = delete;
    RunningLuaThread& operator=(const RunningLuaThread&) = delete;

private:
    lua_State* thread_;
};

/// Safe in a signal handler that runs on the main thread, between any two of its instructions. Only the first
/// instruction that one of the marked threads runs next raises the error.
void interruptRunningScripts();

/// Has `coroutine.resume` and `coroutine.wrap` mark the coroutine that they run, so that a loop inside one is
/// interrupted too.
void markResumedCoroutines(lua_State* state);

}  // namespace Engine
