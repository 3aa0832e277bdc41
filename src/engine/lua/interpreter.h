/// The interpreter as the files of this folder see it. Nothing outside the folder includes this header.
#pragma once

#include <lua.hpp>

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/lua/heap.h"
#include "engine/lua/interrupt.h"
#include "engine/lua/state.h"

namespace Engine {

class LuaClasses;
class LuaProtobuf;

/// Shared by the `LuaState` and every handle, so that each can ask whether the interpreter is still open.
class LuaInterpreter : public std::enable_shared_from_this<LuaInterpreter> {
public:
    LuaInterpreter();
    ~LuaInterpreter();

    static LuaInterpreter& of(lua_State* state) {
        void* self = nullptr;
        lua_getallocf(state, &self);
        return *static_cast<LuaInterpreter*>(self);
    }

    bool isOpen() const { return state_ != nullptr; }
    void close();
    LuaClasses& classes() { return *classes_; }
    LuaHeap& heap() { return heap_; }
    /// Frees a registry slot. Any thread may drop a handle; the slot then waits for the next call.
    void release(int reference);
    /// The error value on top of `thread` as text, with that thread's traceback from `level` on.
    static std::string describeError(lua_State* thread, int level);
    /// The message of a call or a resume that failed with `status`: the error value on top of `thread`, or, where
    /// memory was refused, what Lua's own message leaves out: where and why.
    std::string failureText(lua_State* thread, int status) const;

    /// Where a protected call on `thread` has ended: collects what a script that went past the memory bound held.
    void collectAfterFailure(lua_State* thread);

    LuaChunkLoader chunkLoader;
    std::unique_ptr<LuaProtobuf> protobuf;  // made when a script first uses it

private:
    friend class LuaScope;
    void releasePending();
    void collectFully(lua_State* thread);
    void endRunForMemory();

    LuaHeap heap_;  // before the state, which it serves from the start
    lua_State* state_ = nullptr;
    std::unique_ptr<LuaClasses> classes_;
    int errorHandler_ = LUA_NOREF;
    int runningScopes_ = 0;
    bool closeRequested_ = false;

    const std::thread::id thread_ = std::this_thread::get_id();
    std::mutex pendingMutex_;
    std::vector<int> pendingReleases_;
    std::atomic<bool> hasPendingReleases_ = false;
};

/// A visit to the interpreter from C++: holds it open, and leaves its stack as it was found.
class LuaScope {
public:
    /// Throws when the interpreter is closed.
    explicit LuaScope(LuaInterpreter& interpreter);
    ~LuaScope();
    LuaScope(const LuaScope&) = delete;
    LuaScope& operator=(const LuaScope&) = delete;

    lua_State* state() const { return state_; }
    /// The slot of the first value pushed in this scope, where a call leaves its first result.
    int firstSlot() const { return base_ + 2; }
    /// Calls the first value pushed with the others as its arguments.
    void call(int results);
    LuaResults callForResults();

private:
    std::shared_ptr<LuaInterpreter> interpreter_;
    lua_State* state_;
    int base_;
    std::optional<RunningLuaThread> running_;
};

/// A value anchored in the registry.
class LuaReference {
public:
    LuaReference(lua_State* state, int slot);
    ~LuaReference() { interpreter_->release(reference_); }
    LuaReference(const LuaReference&) = delete;
    LuaReference& operator=(const LuaReference&) = delete;

    LuaInterpreter& interpreter() const { return *interpreter_; }
    void push(lua_State* state) const { lua_rawgeti(state, LUA_REGISTRYINDEX, reference_); }

private:
    std::shared_ptr<LuaInterpreter> interpreter_;
    int reference_;
};

void reserveSlots(lua_State* state, std::size_t count);
/// A full garbage collection, as a C function: a finaliser may raise an error.
int collectAllGarbage(lua_State* state);
/// Lua's `pcall` and `xpcall`, but memory that was refused fails with where and why, calls the handler, and what the
/// failed script held is collected at once.
int callProtected(lua_State* state);
int callProtectedWithHandler(lua_State* state);
/// After a protected call on `thread` failed with `status`: collects as above, and has the error on top say where and
/// why memory was refused.
void explainFailure(lua_State* thread, int status);
/// Replaces the stack with an error message that starts with the calling script's file and line.
void pushErrorMessage(lua_State* state, std::string message, const std::exception& cause);

/// Runs C++ code for Lua. An exception becomes a Lua error, raised only after every C++ local is gone: Lua unwinds
/// with `longjmp`. `describe` words the message.
template <class Body, class Describe>
int runGuarded(lua_State* state, Body body, Describe describe) {
    {
        const LuaHeap::Refusals none(LuaInterpreter::of(state).heap(), false);
        try {
            return body();
        } catch (const std::exception& error) {
            pushErrorMessage(state, describe(error), error);
        }
    }
    return lua_error(state);
}

template <class Body>
int runGuarded(lua_State* state, Body body) {
    return runGuarded(state, body, [](const std::exception& error) { return error.what(); });
}

}  // namespace Engine
