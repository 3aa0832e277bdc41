/*
 * Posts mouse, touch, key and device events and checks what the game sees of them frame by frame.
 * Posting only queues an event; its effect shows once runFrames() has run, so the order of posts
 * and frames is what each case is about. Mouse and touches both end up as fingers, from which the
 * recognizers on a scene object make drags and pinches. Recorder writes these down as texts in the
 * order of their arrival.
 */
#include "engine/input/input.h"

#include <SDL_events.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/input/device_events.h"
#include "engine/input/gestures.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using namespace Testing;
using enum PointerAction;
using testing::ElementsAre;

void touch(std::int64_t id, PointerAction action, float x, float y = 0) {
    Input::post(TouchEvent{action, {x, y}, id});
}

TEST(Input, TheQuickestSwipeIsSeenPhaseByPhase) {
    // The first element names its type, from which the type of the whole list is deduced. All five
    // events wait in the queue before the first frame.
    for (const auto& event : {MouseEvent{Down, {1, 1}}, {Move, {5, 1}}, {Move, {9, 1}}, {Up, {9, 1}}, {Down, {20, 1}}})
        Input::post(event);

    // Moves in a row merge: from 1 by way of 5 to 9 makes one step of 8. Pressing and releasing
    // get frames of their own, so even the quickest tap is seen to begin and to end.
    const struct {
        FingerPhase phase;
        float x, deltaX;
    } frames[] = {{FingerPhase::Began, 1, 0},
                  {FingerPhase::Moved, 9, 8},
                  {FingerPhase::Ended, 9, 0},
                  {FingerPhase::Began, 20, 0},
                  {FingerPhase::Stationary, 20, 0}};
    for (const auto& [phase, x, deltaX] : frames) {
        runFrames();
        ASSERT_EQ(Input::fingers().size(), 1U);
        EXPECT_EQ(Input::fingers()[0].phase, phase);
        EXPECT_EQ(Input::fingers()[0].delta.x, deltaX);
        EXPECT_EQ(Input::mousePosition().x, x);
        EXPECT_TRUE(Input::touches().empty());
    }
}

TEST(Input, ATouchTakesTheLowestFreeIndex) {
    touch(700, Down, 1);
    touch(900, Down, 2);
    touch(700, Up, 1);
    // Gives the lifted touch time to show its end and to vanish, which frees index 0 for the next
    // one.
    runFrames(3);
    touch(800, Down, 3);
    runFrames();

    ASSERT_EQ(Input::touches().size(), 2U);
    // The list keeps the order of arrival: 900 with index 1 comes before 800 with index 0. The
    // mouse position follows the older touch, at 2.
    EXPECT_EQ(Input::touches()[0].index, 1);
    EXPECT_EQ(Input::touches()[1].index, 0);
    EXPECT_EQ(Input::mousePosition().x, 2);
}

TEST(Input, AReleaseDuringAPauseIsSeenAfterIt) {
    Application::wishes().runInBackground = false;
    touch(1, Down, 1);
    runFrames();
    Application::setPaused(true);
    // The release arrives while the game is paused. It must wait through these frames, or the game
    // would go on with a finger that never lifts.
    touch(1, Up, 1);
    runFrames(3);
    Application::setPaused(false);
    runFrames();

    ASSERT_EQ(Input::fingers().size(), 1U);
    EXPECT_EQ(Input::fingers()[0].phase, FingerPhase::Ended);
}

TEST(Input, ARepeatingKeyTypesAgainButIsPressedOnce) {
    Input::post(KeyEvent{Key::Backspace, true});
    runFrames();
    EXPECT_TRUE(Input::wasKeyPressed(Key::Backspace));

    Input::post(TextEvent{"球"});
    // A second press without a release between is how a held key repeats. It counts as a
    // keystroke, in order with typed text, but not as a new press.
    Input::post(KeyEvent{Key::Backspace, true});
    runFrames();
    EXPECT_FALSE(Input::wasKeyPressed(Key::Backspace));
    EXPECT_TRUE(Input::isKeyHeld(Key::Backspace));
    ASSERT_EQ(Input::keystrokes().size(), 2U);
    EXPECT_EQ(Input::keystrokes()[0].text, "球");
    EXPECT_EQ(Input::keystrokes()[1].key, Key::Backspace);
}

TEST(Input, AxesEaseTowardsTheHeldKeys) {
    Input::post(KeyEvent{Key::Left, true});
    Input::post(KeyEvent{Key::W, true});
    runFrames(5);
    // Five frames lead halfway, so an axis moves by 0.1 a frame. The exact 0 and 1 further down
    // show that it stops at its goal without overshooting.
    EXPECT_NEAR(Input::axis("Horizontal"), -0.5f, 1e-4f);

    Input::post(KeyEvent{Key::Left, false});
    runSeconds(1);
    EXPECT_EQ(Input::axis("Horizontal"), 0);
    EXPECT_EQ(Input::axis("Vertical"), 1);
    EXPECT_THAT(errorOf([] { Input::axis("Jump"); }), testing::HasSubstr("Jump"));
}

TEST(Input, ADeviceTouchCountsOnceAndFromTheBottom) {
    // SDL gives touches as fractions from the top: 0.25 of 200 is 50, which is 150 from the
    // bottom. It also sends a mouse press marked SDL_TOUCH_MOUSEID for the same touch, which must
    // not become a second finger.
    Input::postDeviceEvent({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4, .x = 0.5f, .y = 0.25f}}, {100, 200});
    Input::postDeviceEvent({.button = {.type = SDL_MOUSEBUTTONDOWN,
                                       .which = SDL_TOUCH_MOUSEID,
                                       .button = SDL_BUTTON_LEFT,
                                       .state = SDL_PRESSED}},
                           {100, 200});
    Input::postDeviceEvent({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_AC_BACK}}},
                           {100, 200});
    runFrames();

    ASSERT_EQ(Input::fingers().size(), 1U);
    EXPECT_EQ(Input::fingers()[0].position, Vector2(50, 150));
    EXPECT_TRUE(Input::wasKeyPressed(Key::Escape));
}

struct Recorder final : Component, GestureListener {
    void OnDrag(const DragGesture& drag) override {
        heard.push_back(fmt::format("drag {} by {}", static_cast<int>(drag.phase), drag.deltaMove.x));
    }
    void OnPinch(const PinchGesture& pinch) override {
        heard.push_back(fmt::format("pinch {} by {}", static_cast<int>(pinch.phase), pinch.delta));
    }
    void OnFingerDown(const FingerEvent&) override { heard.push_back("down"); }
    void OnFingerUp(const FingerEvent&) override { heard.push_back("up"); }

    std::vector<std::string> heard;
};

// Adds the recognizers in the order given, then the recorder to the same object, where it hears
// them.
template <class... Recognizers>
Recorder& listenTo() {
    SceneObject& object = SceneObject::create("Fingers");
    (object.addComponent<Recognizers>(), ...);
    return object.addComponent<Recorder>();
}

// A move of 3 is too small for a drag. Once 20 is reached, the first step covers the whole way
// from the press, and 20 + 5 + 2 gives the full 27. Each event gets two frames, so the one without
// news must add nothing.
TEST(Gestures, ADragStartsBeyondATrembleAndItsStepsAddUp) {
    const Recorder& recorder = listenTo<DragRecognizer, FingerUpDetector, FingerDownDetector>();
    for (const auto& [action, x] :
         {std::pair{Down, 0.0f}, {Move, 3}, {Up, 3}, {Down, 0}, {Move, 3}, {Move, 20}, {Move, 25}, {Up, 27}}) {
        touch(1, action, x);
        runFrames(2);
    }
    EXPECT_THAT(recorder.heard, ElementsAre("down", "up", "down", "drag 1 by 20", "drag 2 by 5", "drag 3 by 2", "up"));
}

// The first finger rests at 0, so the second one's position is the gap. 104 is too little change,
// and 130 then counts from the original 100. The last press and release change no gap and start no
// pinch.
TEST(Gestures, APinchFollowsTheGapAndEndsWithEitherFinger) {
    const Recorder& recorder = listenTo<PinchRecognizer>();
    touch(1, Down, 0);
    for (const auto& [action, x] :
         {std::pair{Down, 100.0f}, {Move, 104}, {Move, 130}, {Move, 120}, {Up, 120}, {Down, 50}, {Up, 50}}) {
        touch(2, action, x);
        runFrames(2);
    }
    EXPECT_THAT(recorder.heard, ElementsAre("pinch 1 by 30", "pinch 2 by -10", "pinch 3 by 0"));
}

}  // namespace
}  // namespace Engine
