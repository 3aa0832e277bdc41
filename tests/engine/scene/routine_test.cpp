/*
 * Checks when routines resume, how their errors travel and what ends them. `Runner` notes the
 * frame number when its routines start or resume, and the tests compare that list after running
 * some frames or seconds.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Runner : Component {
    std::vector<std::int64_t> frames;

    void mark() { frames.push_back(Time::frameCount()); }

    Routine everyWait() {
        mark();
        co_yield NextFrame{};
        mark();
        co_yield Seconds{0.1f};
        mark();
        co_yield Seconds{0};
        mark();
        // The equality holds for one frame only, so the condition has to be asked in that very
        // frame or the routine would wait forever.
        co_yield Until{[] { return Time::frameCount() == 9; }};
        mark();
        co_yield NextPhysicsStep{};
        EXPECT_TRUE(Time::inPhysicsStep());
        // Game time stands still from here; the nested wait ends all the same because it counts
        // real time.
        Time::setScale(0);
        co_yield startRoutine(waitInRealTime());
        mark();
    }

    static Routine waitInRealTime() { co_yield RealSeconds{1}; }

    static Routine fail(std::string message) {
        co_yield NextFrame{};
        throw Error(message);
    }

    Routine catchThenFail() {
        try {
            co_yield fail("caught");
        } catch (const Error&) {
            mark();
        }
        co_yield fail("uncaught");
        mark();
    }

    Routine tick() {
        for (;; mark()) co_yield NextFrame{};
    }

    Routine outlive(std::string* name) {
        co_yield Seconds{1};
        *name = sceneObject().name();
    }
};

Runner& makeRunner() {
    return SceneObject::create("runner").addComponent<Runner>();
}

TEST(Routines, WaitForWhatTheyYield) {
    Runner& runner = makeRunner();
    const RoutineHandle handle = runner.startRoutine(runner.everyWait());
    runSeconds(2);
    // 0 is the start, 1 the next frame and 4 the end of 0.1 s; `Seconds{0}` still costs a frame
    // (5), and 41 comes after the real second.
    EXPECT_THAT(runner.frames, ElementsAre(0, 1, 4, 5, 9, 41));
    EXPECT_FALSE(handle.isRunning());
}

TEST(Routines, ErrorsRiseThroughTheYieldAndAreLoggedAtTheTop) {
    const LogCapture log;
    Runner& runner = makeRunner();
    runner.startRoutine(runner.catchThenFail());
    runFrames(5);
    // The first failure is caught in frame 1; the second leaves `catchThenFail` before its last
    // `mark`.
    EXPECT_THAT(runner.frames, ElementsAre(1));
    EXPECT_THAT(log.errors, ElementsAre("uncaught"));
}

TEST(Routines, StopWithTheirObjectButNotWhenDisabled) {
    Runner& runner = makeRunner();
    runner.startRoutine(runner.tick());
    runner.startRoutine(runner.tick()).stop();
    runner.setEnabled(false);
    runFrames(2);
    runner.sceneObject().setActive(false);
    EXPECT_THROW(runner.startRoutine(runner.tick()), Error);
    runner.sceneObject().setActive(true);
    runFrames(2);
    // 1 and 2 come once each, from the disabled runner: the stopped routine adds nothing, and the
    // one ended by deactivation does not come back on reactivation.
    EXPECT_THAT(runner.frames, ElementsAre(1, 2));
}

TEST(Routines, KeepTheMemoryOfTheObjectTheyAreAMemberOf) {
    Runner& doomed = makeRunner();
    // Weak, since a shared pointer would itself keep the memory alive.
    const std::weak_ptr<Object> memory = doomed.weak_from_this();
    std::string name;
    // Another object runs the routine, so it goes on after `doomed` is destroyed and then still
    // reads its name.
    makeRunner().startRoutine(doomed.outlive(&name));
    doomed.sceneObject().destroyNow();
    runSeconds(2);
    EXPECT_EQ(name, "runner");
    EXPECT_TRUE(memory.expired());
}

}  // namespace
}  // namespace Engine
