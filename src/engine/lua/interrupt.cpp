#include "engine/lua/interrupt.h"

#include <lua.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdio>

#include "engine/lua/interpreter.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

// Each interpreter nests at most some 80 calls, and few of them run at once. A call beyond the list is counted, but
// cannot be interrupted.
constexpr std::size_t kMostMarked = 256;

constexpr char kTerminationMessage[] = "interrupted by a termination signal";

// Written by the main thread and read by the signal's handler on that same thread, so atomics without locks and
// signal fences are all the order that is needed. A thread is in the list only while a call runs on it, and an
// interpreter closes only once no call runs: the handler never meets a closed one.
std::array<std::atomic<lua_State*>, kMostMarked> marked{};
std::atomic<std::size_t> markedCount = 0;
std::atomic<const char*> pendingMessage = nullptr;
static_assert(std::atomic<lua_State*>::is_always_lock_free && std::atomic<std::size_t>::is_always_lock_free &&
              std::atomic<const char*>::is_always_lock_free);

/// The innermost function of `thread` that has a line.
bool findPlace(lua_State* thread, lua_Debug& frame) {
    for (int level = 0; lua_getstack(thread, level, &frame); ++level) {
        lua_getinfo(thread, "Sl", &frame);
        if (frame.currentline > 0) return true;
    }
    return false;
}

/// "file:line: " of the innermost function with a line, as a Lua error message begins.
void pushPlace(lua_State* thread) {
    lua_Debug frame;
    if (findPlace(thread, frame))
        lua_pushfstring(thread, "%s:%d: ", frame.short_src, frame.currentline);
    else
        lua_pushliteral(thread, "");
}

/// Raises the message in `thread` as the error of the instruction that it runs now.
int raiseHere(lua_State* thread, const char* message) {
    pushPlace(thread);
    lua_pushstring(thread, message);
    lua_concat(thread, 2);
    return lua_error(thread);
}

void raiseInterruption(lua_State* thread, lua_Debug*) {
    lua_sethook(thread, nullptr, 0, 0);
    // Several threads were hooked; the first one to run takes the error.
    const char* message = pendingMessage.exchange(nullptr);
    if (!message || !LuaInterpreter::of(thread).heap().confirmsOverrun(thread, message)) return;
    raiseHere(thread, message);
}

void raiseTermination(lua_State* thread, lua_Debug*) {
    lua_sethook(thread, nullptr, 0, 0);
    // The signal's own interruption, should it still wait, is this same error.
    const char* expected = kTerminationMessage;
    pendingMessage.compare_exchange_strong(expected, nullptr);
    raiseHere(thread, kTerminationMessage);
}

std::size_t markedNow() {
    const std::size_t count = markedCount.load(std::memory_order_relaxed);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    return std::min(count, kMostMarked);
}

bool isMarked(lua_State* thread) {
    const std::size_t count = markedNow();
    for (std::size_t index = 0; index < count; ++index)
        if (marked[index].load(std::memory_order_relaxed) == thread) return true;
    return false;
}

/// Calls `function` with the arguments in the stack while `coroutine` is marked, and leaves the results or the error.
int callMarking(lua_State* state, int function, lua_State* coroutine) {
    lua_pushvalue(state, function);
    lua_insert(state, 1);
    const bool refusedBefore = coroutine && lua_status(coroutine) == LUA_ERRMEM;
    const int status = [&] {
        const RunningLuaThread mark(coroutine);
        return lua_pcall(state, lua_gettop(state) - 1, LUA_MULTRET, 0);
    }();
    // Lua's own message for memory that was refused, last of the results or the error, says neither where nor why.
    const bool refused = coroutine && !refusedBefore && lua_status(coroutine) == LUA_ERRMEM;
    if (status != 0 || refused) explainFailure(state, refused ? LUA_ERRMEM : status);
    return status;
}

/// Lua's own `coroutine.resume` is the upvalue. It fails only for a bad argument, which is checked here, where the
/// error can name the function.
int resumeMarking(lua_State* state) {
    lua_State* coroutine = lua_tothread(state, 1);
    luaL_argcheck(state, coroutine, 1, "coroutine expected");
    if (callMarking(state, lua_upvalueindex(1), coroutine) != 0) return lua_error(state);
    return lua_gettop(state);
}

/// The function that Lua's own `coroutine.wrap` made, and its coroutine, are the upvalues.
int callWrappedMarking(lua_State* state) {
    if (callMarking(state, lua_upvalueindex(1), lua_tothread(state, lua_upvalueindex(2))) == 0)
        return lua_gettop(state);
    // As Lua's own adds where it was called from, which it no longer sees.
    if (lua_isstring(state, -1)) {
        luaL_where(state, 1);
        lua_insert(state, -2);
        lua_concat(state, 2);
    }
    return lua_error(state);
}

/// Lua's own `coroutine.wrap` is the upvalue.
int wrapMarking(lua_State* state) {
    luaL_argcheck(state, lua_isfunction(state, 1) && !lua_iscfunction(state, 1), 1, "Lua function expected");
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, 1);
    // Its only upvalue is the coroutine.
    if (!lua_getupvalue(state, -1, 1)) lua_pushnil(state);
    lua_pushcclosure(state, &callWrappedMarking, 2);
    return 1;
}

void replaceWithMarking(lua_State* state, const char* name, lua_CFunction replacement) {
    lua_getfield(state, -1, name);
    lua_pushcclosure(state, replacement, 1);
    lua_setfield(state, -2, name);
}

}  // namespace

RunningLuaThread::RunningLuaThread(lua_State* thread) : thread_(thread) {
    if (!thread_) return;
    const std::size_t index = markedCount.load(std::memory_order_relaxed);
    if (index < kMostMarked) marked[index].store(thread_, std::memory_order_relaxed);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    markedCount.store(index + 1, std::memory_order_relaxed);
}

RunningLuaThread::~RunningLuaThread() {
    if (!thread_) return;
    const std::size_t index = markedCount.load(std::memory_order_relaxed) - 1;
    // The count goes first, so that the handler never reads a slot that is being emptied.
    markedCount.store(index, std::memory_order_relaxed);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (index < kMostMarked) marked[index].store(nullptr, std::memory_order_relaxed);
    // A hook that was set while the thread ran no instruction of its own must not fall on a later script.
    if (lua_gethook(thread_) == &raiseInterruption && !isMarked(thread_)) lua_sethook(thread_, nullptr, 0, 0);
}

TerminatedFrameCall::TerminatedFrameCall(lua_State* thread) {
    if (!Application::isInTerminatedFrame()) return;
    previousHook_ = lua_gethook(thread);
    previousMask_ = lua_gethookmask(thread);
    previousCount_ = lua_gethookcount(thread);
    // Only Lua instructions raise it, so that the program may still read the scripts' values.
    lua_sethook(thread, &raiseTermination, LUA_MASKCOUNT, 1);
    thread_ = thread;
}

TerminatedFrameCall::~TerminatedFrameCall() {
    if (thread_ && lua_gethook(thread_) == &raiseTermination)
        lua_sethook(thread_, previousHook_, previousMask_, previousCount_);
}

void interruptRunningScripts() {
    interruptRunningScripts(kTerminationMessage);
}

bool interruptRunningScripts(const char* message) {
    const std::size_t count = markedNow();
    if (count == 0) return false;
    pendingMessage.store(message);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    for (std::size_t index = 0; index < count; ++index)
        if (lua_State* thread = marked[index].load(std::memory_order_relaxed))
            lua_sethook(thread, &raiseInterruption, LUA_MASKCALL | LUA_MASKRET | LUA_MASKCOUNT, 1);
    return true;
}

bool isInterruptionPending(const char* message) {
    return pendingMessage.load() == message;
}

void withdrawInterruption(const char* message) {
    pendingMessage.compare_exchange_strong(message, nullptr);
}

void describeRunningPlace(std::span<char> place) {
    place[0] = '\0';
    // Beyond the list the innermost thread is not known.
    const std::size_t count = markedCount.load(std::memory_order_relaxed);
    if (count == 0 || count > kMostMarked) return;
    lua_Debug frame;
    if (lua_State* thread = marked[count - 1].load(std::memory_order_relaxed); thread && findPlace(thread, frame))
        std::snprintf(place.data(), place.size(), "%s:%d: ", frame.short_src, frame.currentline);
}

bool isRunningCFunction() {
    const std::size_t count = markedCount.load(std::memory_order_relaxed);
    if (count == 0 || count > kMostMarked) return false;
    lua_State* thread = marked[count - 1].load(std::memory_order_relaxed);
    lua_Debug frame;
    return thread && lua_getstack(thread, 0, &frame) && lua_getinfo(thread, "S", &frame) && *frame.what == 'C';
}

void markResumedCoroutines(lua_State* state) {
    lua_getglobal(state, "coroutine");
    replaceWithMarking(state, "resume", &resumeMarking);
    replaceWithMarking(state, "wrap", &wrapMarking);
    lua_pop(state, 1);
}

}  // namespace Engine
