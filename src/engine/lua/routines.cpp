/*
 * Lets a Lua function run as a routine of a component. The function gets a Lua thread of its own,
 * and a C++ coroutine resumes that thread step by step, handing on what each yield asks to wait
 * for. A yielded value becomes a wait by its type, and a script that ends or fails ends the
 * routine. The bindings at the end give scripts the waits, the handles and the ways to start a
 * routine.
 */
#include "engine/lua/routines.h"

#include <optional>

#include "engine/lua/binder.h"
#include "engine/lua/interpreter.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

// Even a loose match counts, so the order of the tests in yieldedBy decides when a value would
// suit several types.
template <class T>
bool holds(lua_State* thread) {
    return LuaConvert<T>::match(thread, 1) != LuaMatch::None;
}

// Looks at the first yielded value only. A bare `coroutine.yield()` leaves slot 1 empty, which
// counts as nil and waits for the next frame.
Awaited yieldedBy(lua_State* thread) {
    if (LuaStack::isNil(thread, 1)) return NextFrame{};
    if (holds<Seconds>(thread)) return LuaConvert<Seconds>::get(thread, 1);
    if (holds<RealSeconds>(thread)) return LuaConvert<RealSeconds>::get(thread, 1);
    if (holds<NextPhysicsStep>(thread)) return NextPhysicsStep{};
    if (holds<Until>(thread)) return LuaConvert<Until>::get(thread, 1);
    if (holds<RoutineHandle>(thread)) return LuaConvert<RoutineHandle>::get(thread, 1);
    // Moves the routine out of the script's value, since it can be run only once.
    if (holds<Routine>(thread)) return std::move(LuaConvert<Routine>::get(thread, 1));
    if (holds<Operation>(thread)) return LuaConvert<std::shared_ptr<const Operation>>::get(thread, 1);

    lua_pushfstring(thread, "a routine cannot wait for a %s", luaL_typename(thread, 1));
    throw LuaError(LuaInterpreter::describeError(thread, 1));
}

class Coroutine {
public:
    Coroutine(LuaInterpreter& interpreter, const LuaFunction& body, const LuaVarargs& arguments)
        : interpreter_(interpreter.shared_from_this()) {
        const LuaScope scope(interpreter);
        thread_ = lua_newthread(scope.state());
        // Lua collects a thread that nothing refers to. The handle takes over the reference before
        // the scope ends.
        anchor_ = LuaHandle(scope.state(), scope.firstSlot());
        // The function has to lie below its arguments, as the first lua_resume expects.
        body.push(thread_);
        LuaStack::push(thread_, arguments);
    }

    /// Runs the script to its next yield; nothing once it has ended.
    std::optional<Awaited> resume() {
        if (!interpreter_->isOpen() || anchor_.isNull()) return std::nullopt;
        const LuaScope scope(*interpreter_);
        // A script that has got hold of the coroutine may have run it to its end by itself.
        if (started_ && lua_status(thread_) != LUA_YIELD) return std::nullopt;
        // Whatever is left on the stack would become the results of `coroutine.yield` in the
        // script. Clearing it drops the values yielded last time.
        if (started_) lua_settop(thread_, 0);
        // On the first run the stack holds the function and its arguments: with two arguments the
        // top is 3, so 2 are passed. Later runs pass none.
        const int arguments = std::exchange(started_, true) ? 0 : lua_gettop(thread_) - 1;

        // The lambda limits the three guards to the resume itself; they are gone before the
        // outcome is examined.
        const int status = [this, arguments] {
            const RunningLuaThread running(thread_);
            const TerminatedFrameCall afterTermination(thread_);
            const LuaHeap::Refusals scripts(interpreter_->heap(), true);
            return lua_resume(thread_, arguments);
        }();
        if (status == 0) return std::nullopt;
        reserveSlots(thread_, LUA_MINSTACK);
        if (status != LUA_YIELD) {
            // The text is read from the thread's own stack, so this has to happen before the
            // anchor is released.
            LuaError error(status == LUA_ERRMEM ? interpreter_->failureText(thread_, status)
                                                : LuaInterpreter::describeError(thread_, 0));
            // The dead coroutine keeps its frames, which would hold on to all that its script held until the routine
            // is gone.
            anchor_.reset();
            thread_ = nullptr;
            throw error;
        }
        return yieldedBy(thread_);
    }

private:
    std::shared_ptr<LuaInterpreter> interpreter_;
    // Belongs to Lua and is valid only while the anchor holds it.
    lua_State* thread_ = nullptr;
    LuaHandle anchor_;
    bool started_ = false;
};

// Takes the coroutine by value so that it lives in this routine's frame; a reference would dangle
// once startScript has returned.
Routine drive(Coroutine coroutine) {
    for (auto wait = coroutine.resume(); wait; wait = coroutine.resume()) co_yield std::move(*wait);
}

RoutineHandle startScript(Component& owner, LuaInterpreter& interpreter, const LuaFunction& body,
                          const LuaVarargs& arguments) {
    // Checked here so that the script which starts the routine gets the error, not a later resume.
    if (!body) throw Error("a routine needs a function");
    return owner.startRoutine(drive(Coroutine(interpreter, body, arguments)));
}

void bindWaits(LuaState& lua) {
    lua.bindValue<Seconds>("Engine.Seconds").factory([](double length) { return Seconds{length}; });
    lua.bindValue<RealSeconds>("Engine.RealSeconds").factory([](double length) { return RealSeconds{length}; });
    lua.bindValue<NextPhysicsStep>("Engine.NextPhysicsStep").constructor<>();
    lua.bindClass<Until>("Engine.Until").factory([](const LuaFunction& test) {
        return Until([test] {
            if (!test) return true;
            const auto answer = test.callAs<LuaVariant>();
            // Follows Lua's own idea of truth: only nil and false keep the routine waiting, while
            // 0 and an empty string end the wait.
            return !answer.isNil() && answer != LuaVariant(false);
        });
    });
}

}  // namespace

void bindRoutines(LuaState& lua, Component& host) {
    bindWaits(lua);
    LuaInterpreter* interpreter = &lua.interpreter();
    const Ref<Component> owner = host;

    lua.bindClass<Routine>("Engine.Routine")
        .function("start", [owner](Routine& routine) { return owner->startRoutine(std::move(routine)); })
        .function("start", [owner, interpreter](const LuaFunction& body, const LuaVarargs& arguments) {
            return startScript(*owner, *interpreter, body, arguments);
        });
    lua.bindClass<RoutineHandle>("Engine.RoutineHandle")
        .property("isRunning", &RoutineHandle::isRunning)
        .method("stop", &RoutineHandle::stop);
    lua.bindClass<Component>("Engine.Component")
        .method("startRoutine", [](Component& self, Routine& routine) { return self.startRoutine(std::move(routine)); })
        .method("startRoutine",
                [interpreter](Component& self, const LuaFunction& body, const LuaVarargs& arguments) {
                    return startScript(self, *interpreter, body, arguments);
                })
        .method("stopAllRoutines", &Component::stopAllRoutines);
}

}  // namespace Engine
