/*
 * Runs a started routine and whatever routines it yields, as a stack whose last element is the
 * only one that advances. proceed() alternates between asking isWaitOver() and calling
 * advanceInnermost(), until a wait is still pending or the routine has ended. An error travels the
 * same loop: each pass hands it to the innermost routine, and if it comes out again, that routine
 * is popped and the next pass gives it to the one outside.
 */
#include "engine/scene/running_routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

/// 0.1f is a little more than three frames of a thirtieth.
constexpr double kRoundingSlack = 1e-6;

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

// The epoch is a snapshot: once the owner's counter differs from it, isRunning() turns false.
RunningRoutine::RunningRoutine(Component& owner, Routine routine) : owner_(owner), epoch_(owner.routineEpoch_) {
    stack_.push_back(std::move(routine));
}

void RunningRoutine::proceed() {
    std::exception_ptr error;
    // Asked before every step, because a step can stop this routine or end its owner.
    while (isRunning()) {
        try {
            // With an error in flight the wait is skipped, so the outer routine receives the error
            // at once.
            if (!error && !isWaitOver()) return;
        } catch (...) {
            error = std::current_exception();
        }
        advanceInnermost(error);
    }
    if (error) Log::guarded([&error] { std::rethrow_exception(error); });
}

/// `error` goes into the innermost routine, and is what comes out of it.
void RunningRoutine::advanceInnermost(std::exception_ptr& error) {
    // Drops the finished wait first, so a routine that ends does not leave its condition for the
    // outer one.
    awaited_ = RoutineHandle();
    bool waits = false;
    try {
        waits = stack_.back().advanceWith(std::exchange(error, nullptr));
    } catch (...) {
        error = std::current_exception();
    }

    // A routine that threw also gets here, as `waits` is still false.
    if (!waits) {
        stack_.pop_back();
        if (stack_.empty()) stop();
        return;
    }
    awaited_ = stack_.back().takeAwaited();
    since_ = {Time::now(), Time::realNow(), Time::frameCount(), Time::stepCount()};
    // The moved-from Routine stays in `awaited_` and counts as over, so the inner routine starts
    // within the same proceed().
    if (auto* inner = std::get_if<Routine>(&awaited_)) stack_.push_back(std::move(*inner));
}

bool RunningRoutine::isWaitOver() const {
    const bool laterFrame = Time::frameCount() > since_.frame;
    const auto hasLasted = [laterFrame](double waited, double length) {
        // With frames of 1/30 s, a wait of 0.1f ends on the third frame instead of the fourth. A
        // length of 0 still lasts until the next frame.
        return laterFrame && !(waited + kRoundingSlack < length);
    };
    return std::visit(Overloaded{
                          [&](NextFrame) { return laterFrame; },
                          [&](NextPhysicsStep) { return Time::stepCount() > since_.step; },
                          [&](Seconds wait) { return hasLasted(Time::now() - since_.game, wait.length); },
                          [&](RealSeconds wait) { return hasLasted(Time::realNow() - since_.real, wait.length); },
                          [](const Until& wait) { return wait.condition(); },
                          [](const std::shared_ptr<const Operation>& work) { return !work || work->isDone(); },
                          [](const RoutineHandle& other) { return !other.isRunning(); },
                          [](const Routine&) { return true; },
                      },
                      awaited_);
}

}  // namespace Engine
