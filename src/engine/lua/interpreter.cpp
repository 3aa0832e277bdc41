/*
 * Runs Lua scripts for the program and turns their failures into C++ errors. A `LuaScope`
 * surrounds each visit: it reserves stack, puts the error handler below the function and its
 * arguments, runs them protected, and on leaving restores the stack. Leaving the outermost scope
 * also collects after a memory overrun and carries out a `close` that was asked for meanwhile.
 * Handles keep their values in the registry, and references dropped on other threads wait in a
 * queue for the next scope. The protected calls that scripts make themselves share the same memory
 * clean-up and failure texts.
 */
#include "engine/lua/interpreter.h"

#include <fmt/format.h>

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "engine/lua/classes.h"
#include "engine/lua/protobuf.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

// Divides message from traceback: `describeError` writes it and also looks for it, and `LuaError`
// splits there.
constexpr std::string_view kTracebackHeading = "\nstack traceback:";
constexpr int kTracebackFrames = 24;
/// Lua counts nested C calls for each coroutine alone, so routines that start routines need a limit of their own.
constexpr int kMaxNesting = 80;

// `lua_newstate` already allocates through this while the interpreter is being constructed, so its
// heap has to exist by then.
void* allocate(void* interpreter, void* block, std::size_t oldSize, std::size_t newSize) {
    return static_cast<LuaInterpreter*>(interpreter)->heap().reallocate(block, oldSize, newSize);
}

/// Scripts only ever run protected, and the heap refuses nothing outside them, so this is reached only when the system
/// itself has no memory left between them.
int panic(lua_State* state) {
    const char* message = lua_tostring(state, -1);
    Log::error(fmt::format("Lua cannot go on: {}", message ? message : "unknown error"));
    std::abort();
}

std::string errorText(lua_State* thread) {
    if (const char* text = lua_tostring(thread, -1)) return text;
    std::string text = fmt::format("(an error of type {})", luaL_typename(thread, -1));
    // A coroutine that has failed can call nothing any more.
    if (lua_status(thread) == 0 && luaL_getmetafield(thread, -1, "__tostring")) {
        lua_pushvalue(thread, -2);
        // The call leaves one value whether it succeeds or fails, so the single pop below restores
        // the stack with the error value on top.
        if (lua_pcall(thread, 1, 1, 0) == 0 && lua_isstring(thread, -1)) text = lua_tostring(thread, -1);
        lua_pop(thread, 1);
    }
    return text;
}

std::string describeFrame(const lua_Debug& frame) {
    const std::string place =
        frame.currentline > 0 ? fmt::format("{}:{}", frame.short_src, frame.currentline) : frame.short_src;
    if (frame.name && *frame.name) return fmt::format("{}: in function '{}'", place, frame.name);
    if (*frame.what == 'm') return place + ": in main chunk";
    if (*frame.what == 'L') return fmt::format("{}: in function <{}:{}>", place, frame.short_src, frame.linedefined);
    return place + ": ?";
}

int addTraceback(lua_State* state) {
    // Runs before the stack unwinds, while the failed frames can still be listed. Level 0 would be
    // this handler itself.
    LuaStack::pushString(state, LuaInterpreter::describeError(state, 1));
    return 1;
}

}  // namespace

LuaError::LuaError(std::string_view report) : Error(std::string(report.substr(0, report.find(kTracebackHeading)))) {
    // The offset skips the heading's line break, so the trace begins with "stack traceback:".
    if (const auto start = report.find(kTracebackHeading); start != report.npos) traceback_ = report.substr(start + 1);
}

LuaInterpreter::LuaInterpreter() : state_(lua_newstate(&allocate, this)) {
    if (!state_) throw Error("There is no memory for a Lua interpreter");
    heap_.serve(state_);
    lua_atpanic(state_, &panic);
    lua_pushcfunction(state_, &addTraceback);
    errorHandler_ = luaL_ref(state_, LUA_REGISTRYINDEX);
    classes_ = std::make_unique<LuaClasses>(state_);
    Application::onTerminationSignal(&interruptRunningScripts);
}

LuaInterpreter::~LuaInterpreter() {
    // A running scope shares ownership of the interpreter, so none is left here to postpone the
    // closing.
    close();
}

void LuaInterpreter::close() {
    closeRequested_ = true;
    // With a scope still open only the request is noted, and the destructor of the last scope
    // calls this again. A second call after closing finds no state and returns.
    if (!state_ || runningScopes_ > 0) return;
    // Finalisers run in here and drop handles, which must find the interpreter closed already.
    heap_.serve(nullptr);
    lua_close(std::exchange(state_, nullptr));
    classes_.reset();
    protobuf.reset();
    chunkLoader = {};
}

void LuaInterpreter::release(int reference) {
    // Only the interpreter's own thread may touch the Lua state; others leave just the number
    // behind.
    if (std::this_thread::get_id() != thread_) {
        const std::lock_guard lock(pendingMutex_);
        pendingReleases_.push_back(reference);
        hasPendingReleases_ = true;
    } else if (state_ && lua_checkstack(state_, 1)) {
        luaL_unref(state_, LUA_REGISTRYINDEX, reference);
    }
}

void LuaInterpreter::releasePending() {
    const std::lock_guard lock(pendingMutex_);
    for (const int reference : pendingReleases_) luaL_unref(state_, LUA_REGISTRYINDEX, reference);
    pendingReleases_.clear();
    hasPendingReleases_ = false;
}

std::string LuaInterpreter::failureText(lua_State* thread, int status) const {
    // Lua's own memory error names no place. With a bound of 1 GiB this gives, for instance,
    // "main.lua:12: not enough memory: scripts may hold at most 1 GiB".
    if (status == LUA_ERRMEM) return std::string(heap_.refusalPlace()) + heap_.refusalReason();
    return errorText(thread);
}

void LuaInterpreter::collectAfterFailure(lua_State* thread) {
    if (heap_.wantsCollection()) collectFully(thread);
}

void LuaInterpreter::collectFully(lua_State* thread) {
    // What the failed script held is garbage now, and the phone wants it back before anything else may be refused.
    const LuaHeap::Refusals none(heap_, false);
    const int top = lua_gettop(thread);
    if (lua_checkstack(thread, 1)) {
        lua_pushcfunction(thread, &collectAllGarbage);
        // Finalisers run during the collection and may fail, hence the protected call.
        if (lua_pcall(thread, 0, 0, 0) != 0) Log::error(errorText(thread));
    }
    lua_settop(thread, top);
    // Settles the heap's phase even if the collection failed, so that `wantsCollection` does not
    // stay true.
    heap_.collected();
}

void LuaInterpreter::endRunForMemory() {
    // Every later call would fail as well, the game's own way to end included.
    if (!heap_.grantLastWords()) return;
    Log::error(fmt::format("Lua cannot go on: the scripts keep what they hold after their error ({}), so the run ends",
                           heap_.boundMessage()));
    Application::quit(1);
}

std::string LuaInterpreter::describeError(lua_State* thread, int level) {
    std::string text = errorText(thread);
    // An error that came up through a bound function has the deeper traceback already.
    if (text.find(kTracebackHeading) != std::string::npos) return text;

    text += kTracebackHeading;
    lua_Debug frame;
    for (int shown = 0; lua_getstack(thread, level + shown, &frame); ++shown) {
        // Of 30 frames the first 24 are written, then the dots.
        if (shown == kTracebackFrames) {
            text += "\n\t...";
            break;
        }
        lua_getinfo(thread, "Sln", &frame);
        text += "\n\t" + describeFrame(frame);
    }
    return text;
}

LuaScope::LuaScope(LuaInterpreter& interpreter)
    : interpreter_(interpreter.shared_from_this()), state_(interpreter.state_) {
    if (!state_) throw Error("The Lua interpreter is closed");
    // Thrown before the count goes up, because a constructor that throws gets no destructor to
    // lower it again.
    if (interpreter.runningScopes_ == kMaxNesting) throw Error("Calls between Lua and the program nest too deeply");
    // Comes before the pending releases, which need a free stack slot themselves.
    reserveSlots(state_, LUA_MINSTACK);
    if (interpreter.hasPendingReleases_) interpreter.releasePending();
    base_ = lua_gettop(state_);
    // Lands at `base_ + 1`, where `call` points `lua_pcall` for its handler.
    lua_rawgeti(state_, LUA_REGISTRYINDEX, interpreter.errorHandler_);
    ++interpreter.runningScopes_;
    running_.emplace(state_);
}

LuaScope::~LuaScope() {
    running_.reset();
    // Dropping the results and the failed values first makes them garbage for the collection
    // below.
    lua_settop(state_, base_);
    // A script that ran past the memory bound has failed by now, and the phone wants what it held back at once.
    if (interpreter_->runningScopes_ == 1 && !interpreter_->closeRequested_) {
        // The count is still 1 here, so a finaliser that asks to close the interpreter only leaves
        // the request, and the state stays usable until the last line.
        if (interpreter_->heap_.wantsLastCollection()) interpreter_->collectFully(state_);
        if (interpreter_->heap_.keepsPastBound()) interpreter_->endRunForMemory();
    }
    if (--interpreter_->runningScopes_ == 0 && interpreter_->closeRequested_) interpreter_->close();
}

void LuaScope::call(int results) {
    // The inner function ends both guards before the error is built, so refusals are allowed only
    // while the script runs, not in the C++ code that follows.
    const int status = [this, results] {
        const TerminatedFrameCall afterTermination(state_);
        const LuaHeap::Refusals scripts(interpreter_->heap_, true);
        return lua_pcall(state_, lua_gettop(state_) - firstSlot(), results, base_ + 1);
    }();
    if (status != 0) throw LuaError(interpreter_->failureText(state_, status));
}

LuaResults LuaScope::callForResults() {
    call(LUA_MULTRET);
    // The results may have filled the stack, and taking a reference needs a slot for the copy and
    // one for `luaL_ref`.
    reserveSlots(state_, 2);
    LuaResults results;
    for (int slot = firstSlot(); slot <= lua_gettop(state_); ++slot) results.emplace_back(state_, slot);
    return results;
}

LuaReference::LuaReference(lua_State* state, int slot) : interpreter_(LuaInterpreter::of(state).shared_from_this()) {
    // `luaL_ref` pops what it stores, so it gets a copy and the caller's slot stays as it was.
    lua_pushvalue(state, slot);
    reference_ = luaL_ref(state, LUA_REGISTRYINDEX);
}

int collectAllGarbage(lua_State* state) {
    lua_gc(state, LUA_GCCOLLECT, 0);
    return 0;
}

int callProtected(lua_State* state) {
    luaL_checkany(state, 1);
    const int status = lua_pcall(state, lua_gettop(state) - 1, LUA_MULTRET, 0);
    if (status != 0) explainFailure(state, status);
    lua_pushboolean(state, status == 0);
    // Puts the outcome before the results: a function returning 1, 2 gives true, 1, 2, and a
    // failed one gives false and its error.
    lua_insert(state, 1);
    return lua_gettop(state);
}

int callProtectedWithHandler(lua_State* state) {
    luaL_checkany(state, 2);
    lua_settop(state, 2);
    // Puts the handler at slot 1, below the function, where it survives the call; the outcome
    // replaces it at the end.
    lua_insert(state, 1);
    int status = lua_pcall(state, 0, LUA_MULTRET, 1);
    if (status != 0) explainFailure(state, status);
    if (status == LUA_ERRMEM) {
        // Lua calls no handler for memory that it was refused; the stack has unwound by now, so it sees no traceback.
        lua_pushvalue(state, 1);
        // Turns handler, message, handler into handler, handler, message, ready for a call with
        // one argument.
        lua_insert(state, -2);
        if (lua_pcall(state, 1, 1, 0) != 0) {
            status = LUA_ERRERR;
            lua_pop(state, 1);
            lua_pushliteral(state, "error in error handling");
        }
    }
    lua_pushboolean(state, status == 0);
    lua_replace(state, 1);
    return lua_gettop(state);
}

void explainFailure(lua_State* thread, int status) {
    LuaInterpreter& interpreter = LuaInterpreter::of(thread);
    // Collects first, while the error value is still on the stack. Errors other than refused
    // memory are then left as they are, tables included.
    interpreter.collectAfterFailure(thread);
    if (status != LUA_ERRMEM) return;
    const LuaHeap::Refusals none(interpreter.heap(), false);
    lua_pop(thread, 1);
    LuaStack::pushString(thread, interpreter.failureText(thread, status));
}

void reserveSlots(lua_State* state, std::size_t count) {
    // The count is compared before the cast, as a huge one would not fit an int.
    if (count > LUAI_MAXCSTACK || !lua_checkstack(state, static_cast<int>(count))) throw Error("Lua's stack is full");
}

void pushErrorMessage(lua_State* state, std::string message, const std::exception& cause) {
    if (const auto* error = dynamic_cast<const Error*>(&cause); error && !error->stackTrace().empty())
        message += fmt::format("\n{}", error->stackTrace());
    // Clears the arguments to make room. The text keeps a nested error's traceback under its
    // heading, so `describeError` adds no second one.
    lua_settop(state, 0);
    luaL_where(state, 1);
    LuaStack::pushString(state, message);
    lua_concat(state, 2);
}

}  // namespace Engine
