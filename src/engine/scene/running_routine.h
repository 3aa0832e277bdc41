/// A started routine with the routines it has yielded, and what the innermost of them waits for.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class RunningRoutine {
public:
    RunningRoutine(Component& owner, Routine routine);

    bool isRunning() const { return !stopped_ && owner_ && owner_->routineEpoch_ == epoch_; }
    void stop() { stopped_ = true; }

    bool waitsForPhysicsStep() const { return std::holds_alternative<NextPhysicsStep>(awaited_); }

    /// Goes on for as long as there is nothing to wait for. An error that no routine catches is logged and ends it.
    void proceed();

private:
    bool isWaitOver() const;
    void advanceInnermost(std::exception_ptr& error);

    Ref<Component> owner_;
    std::uint32_t epoch_;
    std::vector<Routine> stack_;
    Awaited awaited_{RoutineHandle()};
    struct {
        double game = 0.0;
        double real = 0.0;
        std::int64_t frame = 0;
        std::int64_t step = 0;
    } since_;
    bool stopped_ = false;
};

}  // namespace Engine
