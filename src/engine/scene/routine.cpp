/*
 * Drives a coroutine frame that the Routine owns, and lets handles query or stop a started routine
 * without keeping it alive.
 */
#include "engine/scene/routine.h"

#include "engine/scene/running_routine.h"

namespace Engine {

bool RoutineHandle::isRunning() const {
    const auto routine = routine_.lock();
    return routine && routine->isRunning();
}

void RoutineHandle::stop() const {
    if (const auto routine = routine_.lock()) routine->stop();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    Routine taken(std::move(other));
    // The old frame ends up in taken, which destroys it on return.
    std::swap(frame_, taken.frame_);
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

bool Routine::advance() {
    return advanceWith(nullptr);
}

bool Routine::advanceWith(std::exception_ptr error) {
    if (frame_ && !frame_.done()) {
        // The slot works both ways: resuming takes the error out at the co_yield, and what escapes
        // the routine is put back there.
        frame_.promise().error_ = std::move(error);
        frame_.resume();
        if (!frame_.done()) return true;
        error = std::exchange(frame_.promise().error_, nullptr);
    }
    if (error) std::rethrow_exception(error);
    return false;
}

Awaited Routine::takeAwaited() {
    return std::exchange(frame_.promise().awaited_, NextFrame{});
}

}  // namespace Engine
