/// Lets a termination signal stop a script that never returns, as Lua's own interpreter does: the signal's handler
/// hooks every Lua thread that is running, and the hook raises an error at that thread's next instruction. The
/// scripts' allocator stops a script that holds too much in the same way.
#pragma once

#include <span>

struct lua_State;
struct lua_Debug;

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

/// Held around each call from the program into a Lua thread. In the rest of a frame that a termination signal has
/// ended, the call's first instruction raises the signal's error, as if the signal had come while it ran, so that a
/// script called again after its interruption does not run on. A call that runs no instruction leaves the thread's
/// hook as it was. Main thread only.
class TerminatedFrameCall {
public:
    explicit TerminatedFrameCall(lua_State* thread);
    ~TerminatedFrameCall();
    TerminatedFrameCall(const TerminatedFrameCall&) = delete;
    TerminatedFrameCall& operator=(const TerminatedFrameCall&) = delete;

private:
    lua_State* thread_ = nullptr;  // while its hook is this call's
    void (*previousHook_)(lua_State*, lua_Debug*) = nullptr;
    int previousMask_ = 0;
    int previousCount_ = 0;
};

/// Safe in a signal handler that runs on the main thread, between any two of its instructions. Only the first
/// instruction that one of the marked threads runs next raises the error.
void interruptRunningScripts();

/// As above, with `message` in place of the signal's, and in place of any message that still waits. The text must
/// last until it is raised. False when no thread is marked, so that nothing would raise it.
bool interruptRunningScripts(const char* message);
/// Whether `message` still waits for an instruction to raise it.
bool isInterruptionPending(const char* message);
/// Has `message` raised by no instruction, if it still waits.
void withdrawInterruption(const char* message);

/// "file:line: " of the innermost marked thread's script, as a Lua error message begins, or "" when there is none.
/// Allocates nothing, so that Lua's allocator may ask.
void describeRunningPlace(std::span<char> place);

/// Whether the innermost marked thread is inside a C function, where no hook stops it before it returns. Allocates
/// nothing either.
bool isRunningCFunction();

/// Has `coroutine.resume` and `coroutine.wrap` mark the coroutine that they run, so that a loop inside one is
/// interrupted too.
void markResumedCoroutines(lua_State* state);

}  // namespace Engine
