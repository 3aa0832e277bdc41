/*
 * Checks the order of component callbacks, the application's run loop and signal handling, and how
 * transforms combine. `Probe` appends its callbacks to the shared string `heard`, which outlives a
 * test, so a test that compares it exactly must first empty it with `takeHeard`. Time, pausing and
 * quitting are global state too, driven here by the frame helpers or by a real `Application::run`.
 */
#include "engine/scene/world.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

std::string heard;
std::string takeHeard() {
    return std::exchange(heard, {});
}

struct Probe : Component {
    std::function<void()> onFrame = [] {};
    std::function<void()> onDestroy = [] {};

    void note(const char* what) const { heard += sceneObject().name() + "." + what + " "; }
    void OnCreate() override { note("create"); }
    void OnEnable() override { note("enable"); }
    void OnStart() override { note("start"); }
    void OnPhysicsStep() override { note("step"); }
    // The note comes before the hook, so the call is recorded even when the hook throws.
    void OnFrame() override { note("frame"), onFrame(); }
    void OnLateFrame() override { note("late"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"), onDestroy(); }
    void OnApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
};

TEST(World, CallsComponentsInTheOrderOfTheirLife) {
    takeHeard();  // what the objects of an earlier test said as they went at its end
    SceneObject& a = SceneObject::create("a");
    SceneObject& b = SceneObject::create("b", &a.transform());
    // A component added to an inactive object gets no callback until the object is activated, so
    // `b.create` comes after both calls of `a` although its `Probe` was added first.
    b.setActive(false);
    b.addComponent<Probe>();
    a.addComponent<Probe>();
    b.setActive(true);
    EXPECT_EQ(takeHeard(), "a.create a.enable b.create b.enable ");

    const Ref<SceneObject> ref = b;
    // Takes effect only at the end of the frame: start, step, frame and late callbacks still reach
    // both objects, and then the parent goes before the child.
    a.destroy();
    runSteps();
    EXPECT_EQ(takeHeard(),
              "a.start b.start a.step b.step a.frame b.frame a.late b.late a.disable a.destroy b.disable b.destroy ");
    EXPECT_EQ(ref, nullptr);
    EXPECT_THAT(errorOf([&] { ref->name(); }), HasSubstr("SceneObject has been destroyed"));
}

TEST(World, ACallbackMayThrowOrDestroyWhatItStandsOn) {
    const LogCapture log;
    SceneObject& parent = SceneObject::create("parent");
    Probe& child = SceneObject::create("child", &parent.transform()).addComponent<Probe>();
    // Destroys the parent while the child's own destruction is still under way; the child must not
    // be told a second time.
    child.onDestroy = [&] { parent.destroyNow(); };
    child.onFrame = [&] {
        child.sceneObject().destroyNow();
        throw Error(child.sceneObject().name() + " fell");
    };
    SceneObject::create("next").addComponent<Probe>();

    runFrames(2);
    EXPECT_THAT(log.errors, ElementsAre("child fell"));
    // No `child.late` appears, and `next` gets its whole frame in spite of the error. `heard` was
    // not emptied, hence the substring.
    EXPECT_THAT(heard, HasSubstr("child.frame child.disable child.destroy next.frame next.late "));
    EXPECT_EQ(World::roots().size(), 1);
}

TEST(World, StandsStillInTheBackground) {
    Application::wishes().runInBackground = false;
    SceneObject::create("a").addComponent<Probe>();
    // Drops the create and enable calls, so the next check shows that a paused second brings no
    // start, step or frame.
    takeHeard();
    Application::setPaused(true);
    runSeconds(1);
    Application::setPaused(false);
    EXPECT_EQ(takeHeard(), "a.pause a.resume ");
    EXPECT_EQ(Time::now(), 0);
    EXPECT_NEAR(Time::realNow(), 1, 1e-9);
}

TEST(Application, AFastRunFollowsTheWallClockOnlyWhileItIsHeld) {
    Application::host().fast = true;
    Application::wishes().targetFrameRate = 1;
    EXPECT_EQ(Application::run(1000), 0);
    // At one frame per second a fast run counts exactly 1 s for each frame, so the sum can be
    // compared exactly.
    EXPECT_EQ(Time::realNow(), 1000);

    {
        // The hold is gone again before the next run, yet the first frame after it must not be
        // counted as exactly 1 s, which would give 1001.
        const WallClockHold request;
    }
    World::every(Phase::Draw, [] { Application::quit(3); });
    EXPECT_EQ(Application::run(), 3);
    EXPECT_NE(Time::realNow(), 1001);
}

// At namespace scope because the signal callback captures nothing, and atomic because a signal
// handler writes them.
std::atomic<bool> interruptedOnMainThread = false;
std::atomic<bool> otherSignalWaited = false;
pthread_t mainThread;

struct EachFrame : Component {
    std::function<void()> work;
    void OnFrame() override { work(); }
};

TEST(Application, ATerminationSignalToAnyThreadInterruptsTheMainOneAndEndsTheRunAfterItsFrameWithItsStatus) {
    Application::host().fast = true;
    SceneObject& frameWork = SceneObject::create("frameWork");
    // Runs when the test is left, so that neither the callback nor the object, whose work refers
    // to a local counter, remains for a later test.
    const ScopeExit restore([&frameWork] {
        frameWork.destroyNow();
        Application::onTerminationSignal(nullptr);
    });
    interruptedOnMainThread = otherSignalWaited = false;
    mainThread = pthread_self();
    Application::onTerminationSignal([] {
        interruptedOnMainThread = pthread_equal(pthread_self(), mainThread) != 0;
        // A SIGINT that came now would not run the handler again before this one is done.
        sigset_t blocked;
        // With a null set this changes nothing and only reads the mask.
        pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
        otherSignalWaited = sigismember(&blocked, SIGINT) == 1;
    });
    std::int64_t frames = 0;
    frameWork.addComponent<EachFrame>().work = [&frames] {
        if (++frames != 3) return;
        // `raise` signals the thread that calls it, here the second one, so the interruption has
        // to be handed on to the main thread. `join` lets the second thread finish before the wait
        // begins.
        std::thread([] { std::raise(SIGTERM); }).join();
        // As a script that runs until the signal, passed on from the other thread, interrupts it, and then fails the
        // run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        [[maybe_unused]] auto passOnAgainAt = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // The deadline turns a lost signal into a failed check instead of an endless loop.
        while (!interruptedOnMainThread && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
#ifdef __SANITIZE_THREAD__
            // The thread sanitizer now and then loses a signal that a handler sends to another thread, here the one
            // passed on to the main thread. So each second the test passes it on again as the handler does, and the
            // main thread's handler must still find the interruption owed.
            if (std::chrono::steady_clock::now() < passOnAgainAt) continue;
            passOnAgainAt += std::chrono::seconds(1);
            std::thread([] { pthread_kill(mainThread, SIGTERM); }).join();
#endif
        }
        // Comes after the signal, whose status 0 must win over this 1.
        Application::quit(1);
    };
    EXPECT_EQ(Application::run(1000), 0);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(interruptedOnMainThread);
    EXPECT_TRUE(otherSignalWaited);
}

TEST(Application, AScriptQuitsWithAStatusThatFitsInOneByte) {
    Script lua;
    // One past each end of the range, and a fraction; 255 below is the largest value accepted.
    for (const char* status : {"256", "-1", "2.5"})
        EXPECT_THAT(lua.errorOf(fmt::format("Engine.Application.quit({})", status)),
                    HasSubstr(fmt::format(
                        "Engine.Application.quit: argument 1: expected an integer from 0 to 255, got {}", status)));
    EXPECT_FALSE(Application::isQuitting());

    lua.doString("Engine.Application.quit(255)");
    EXPECT_EQ(Application::run(), 255);
}

TEST(Transforms, CarryTheirChildren) {
    Transform& parent = SceneObject::create("parent").transform();
    Transform& child = SceneObject::create("child", &parent).transform();
    child.setLocalPosition({0, 0, 1});
    // Cleared so that the flag found later can only come from the parent's changes.
    child.setHasChanged(false);
    parent.setLocalScale({2, 2, 2});
    parent.setPosition({5, 0, 0});
    parent.rotate(kUp, 90);
    EXPECT_TRUE(child.hasChanged());
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 5 to 7. A point
    // one further along the child's z lies at 2, doubled to 4, and so ends at 9.
    EXPECT_TRUE(nearlyEqual(child.position(), {7, 0, 0}));
    EXPECT_TRUE(nearlyEqual(Vector3(child.localToWorld() * Vector4(0, 0, 1, 1)), {9, 0, 0}));
    EXPECT_EQ(SceneObject::find("/parent/child"), &child.sceneObject());
    EXPECT_EQ(SceneObject::find("/child"), nullptr);
    EXPECT_THAT(errorOf([&] { parent.setParent(&child); }), HasSubstr("below itself"));

    // Detaching keeps the world placement: what the parent contributed moves into the child's
    // local position, rotation and scale.
    child.setParent(nullptr);
    EXPECT_TRUE(nearlyEqual(child.localPosition(), {7, 0, 0}));
    EXPECT_TRUE(nearlyEqual(child.forward(), kRight));
    EXPECT_EQ(child.localScale(), Vector3(2, 2, 2));
}

TEST(Transforms, ADerivedKindTakesThePlaceOfThePlainOne) {
    struct Special : Transform {};
    SceneObject& middle = SceneObject::create("middle", &SceneObject::create("top").transform());
    const Probe& probe = middle.addComponent<Probe>();
    const Transform& leaf = SceneObject::create("leaf", &middle.transform()).transform();
    middle.transform().setLocalPosition({1, 2, 3});

    // Replaces the plain transform instead of standing beside it, so local position, parent and
    // child have to pass to the new one.
    const Special& special = middle.addComponent<Special>();
    runFrames();
    EXPECT_EQ(&probe.transform(), &special);
    EXPECT_EQ(SceneObject::find("top")->transform().find("middle"), &special);
    EXPECT_EQ(leaf.position(), Vector3(1, 2, 3));
}

}  // namespace
TEST(Transforms, CannotBeDestroyedWithoutTheirObject) {
    Transform& transform = SceneObject::create("Ball").transform();
    EXPECT_THAT(errorOf([&] { transform.destroyNow(); }), HasSubstr("\"Ball\" goes only with its object"));
    // The refusal comes at the call even for the delayed kind of destruction, and the next frame
    // has nothing left to carry out.
    EXPECT_THAT(errorOf([&] { transform.destroy(); }), HasSubstr("\"Ball\" goes only with its object"));
    EXPECT_NO_THROW(runFrames());
}

}  // namespace Engine
