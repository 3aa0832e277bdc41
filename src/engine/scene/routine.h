/// Work that waits, written top to bottom with `co_yield`.
///
/// A routine does nothing until a component starts it or another routine yields it. It takes its parameters by value,
/// and is never a lambda with captures, which would be gone by the first wait. A routine that is a member of an
/// `Object` keeps that object's memory alive. What a yielded routine throws comes out of the `co_yield`.
///
/// GCC 12 destroys some temporaries of a `co_yield` expression twice: aggregates with owning members, lambdas with
/// owning captures, the arms of `?:`. Capture by reference there, or name the value first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "engine/scene/object.h"
#include "engine/scene/operation.h"

namespace Engine {

struct NextFrame {};

/// After the next physics step's contacts.
struct NextPhysicsStep {};

/// Game seconds. Like every wait for a time, it lasts at least until the next frame.
struct Seconds {
    double length;
};

struct RealSeconds {
    double length;
};

/// Asked at once, and then once a frame.
struct Until {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

class RunningRoutine;

/// A routine that has been started. Yielding it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool isRunning() const;

    /// A routine may stop itself; it then ends at its next wait.
    void stop() const;

private:
    std::weak_ptr<RunningRoutine> routine_;
};

class Routine;

/// What a routine waits for. An operation, handle or routine that is already over costs no frame.
using Awaited = std::variant<NextFrame, NextPhysicsStep, Seconds, RealSeconds, Until, std::shared_ptr<const Operation>,
                             RoutineHandle, Routine>;

class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // For those who drive routines.

    /// Runs to the next `co_yield`; false once the routine has ended. Throws what the routine throws.
    bool advance();

    /// Like `advance`, but `error` is thrown inside the routine, from the `co_yield` at which it stands.
    bool advanceWith(std::exception_ptr error);

    /// Takes what the routine has just yielded.
    Awaited takeAwaited();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

class Routine::promise_type {
public:
    promise_type() = default;

    template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Object>
    explicit promise_type(Self& self, Args&...) : self_(self.weak_from_this().lock()) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    struct Resumption : std::suspend_always {
        promise_type* promise;
        void await_resume() const {
            if (promise->error_) std::rethrow_exception(std::exchange(promise->error_, nullptr));
        }
    };

    template <class Wait>
    Resumption yield_value(Wait&& wait) {
        awaited_ = Awaited(std::forward<Wait>(wait));
        return {{}, this};
    }

private:
    friend class Routine;

    std::shared_ptr<const Object> self_;
    Awaited awaited_;
    std::exception_ptr error_;
};

}  // namespace Engine
