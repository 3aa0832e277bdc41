/*
 * Drives nested routines through a wrapper that resumes them itself and hands what they throw to a
 * callback. The small routines append to a shared trace, so its text shows the order in which they
 * ran and where they stopped.
 */
#include "framework/util/catch_enumerator.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"

namespace Tarvik {
namespace {

Routine nothing() {
    co_return;
}

Routine waitThenFail(std::string* trace) {
    *trace += "inner ";
    co_yield Seconds{2};
    throw Error("foul");
}

Routine outer(std::string* trace) {
    co_yield nothing();
    *trace += "outer ";
    co_yield waitThenFail(trace);
    *trace += "after ";
}

Routine waitForAFailingCondition() {
    co_yield Until([]() -> bool { throw Error("foul"); });
}

TEST(CatchEnumerator, NestedRoutinesCostNoStepAndAnExceptionEndsThemAll) {
    std::string trace;
    int moves = 0;
    CatchEnumerator wrapper(
        outer(&trace), [&] { ++moves; }, [&](const std::exception& error) { trace += error.what(); });

    ASSERT_TRUE(wrapper.MoveNext());
    EXPECT_EQ(std::get<Seconds>(wrapper.Current()).length, 2);
    // One for each resumption within the single step: outer starts, nothing runs to its end, outer
    // goes on, waitThenFail runs up to its wait.
    EXPECT_EQ(moves, 4);
    EXPECT_FALSE(wrapper.MoveNext());
    EXPECT_FALSE(wrapper.MoveNext());
    EXPECT_EQ(trace, "outer inner foul");

    // After the failure a reset lets outer go on from its last yield, not from its start, so only
    // "after " is added.
    wrapper.Reset();
    EXPECT_FALSE(wrapper.MoveNext());
    EXPECT_EQ(trace, "outer inner foulafter ");
}

TEST(CatchEnumerator, AlsoCatchesWhatAnAwaitedConditionThrows) {
    std::string caught;
    const RoutineHandle run = SceneObject::create("Host").transform().startRoutine(
        CatchEnumerator::run(waitForAFailingCondition(), [&](const std::exception& error) { caught += error.what(); }));
    Testing::runFrames();
    EXPECT_EQ(caught, "foul");
    EXPECT_FALSE(run.isRunning());
}

}  // namespace
}  // namespace Tarvik
