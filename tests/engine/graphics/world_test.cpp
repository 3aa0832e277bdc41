/// What cameras, particles and the overlay do while nothing is drawn.
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/window.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"

namespace Engine {
namespace {

using namespace Testing;

// The camera hangs at height 10 and looks straight down, with z pointing up the screen. The third
// screen number is the distance along the view. At 90 degrees and distance 10, half the height is
// 10 units and half the width 5, so (5, 0, 10) lands in the corner (200, 400). Orthographically,
// 40 units fill 400 pixels: x = 5 gives 100 + 50 = 150.
TEST(Camera, ConvertsBetweenWorldAndScreen) {
    Screen::setSize(200, 400);
    Camera& camera = SceneObject::create("Camera").addComponent<Camera>();
    camera.transform().setPosition({0, 10, 0});
    camera.transform().setEulerAngles({90, 0, 0});
    camera.fieldOfView = 90;
    camera.orthographicSize = 20;

    const struct {
        bool orthographic;
        Vector3 world, screen;
    } cases[] = {{false, {0, 0, 0}, {100, 200, 10}},
                 {false, {5, 0, 10}, {200, 400, 10}},
                 {false, {-1, 5, 0}, {60, 200, 5}},
                 {true, {5, 3, -10}, {150, 100, 7}}};
    for (const auto& [orthographic, world, screen] : cases) {
        camera.orthographic = orthographic;
        EXPECT_LT(distance(camera.worldToScreenPoint(world), screen), 1e-3f);
        EXPECT_LT(distance(camera.screenToWorldPoint(screen), world), 1e-3f);
    }
}

TEST(Screen, TurnsWithItsOrientation) {
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    // Going from one landscape to the other must not swap the sides again.
    Screen::setOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::size(), Vector2(960, 540));
    EXPECT_ANY_THROW(Screen::setOrientation(static_cast<ScreenOrientation>(9)));
}

TEST(Particles, PlayUntilTheLastOneDiesWithoutTouchingTheGamesDice) {
    // A copy of the game's generator. If the particles drew from the original, the two would
    // differ at the end.
    Random untouched = Random::game();
    auto& sparks = SceneObject::create("Sparks").addComponent<ParticleSystem>();
    sparks.stop();
    sparks.burst = 5;
    sparks.rate = 10.5f;
    sparks.lifetime = 2;
    sparks.play();

    runSeconds(1.5);
    // The burst gives 5 and the rate 10 more, so emission has ended by now: 1.5 seconds at 10.5
    // would add 15. With a lifetime of 2, the last particle still lives at 2.8 seconds and is gone
    // at 3.1.
    EXPECT_EQ(sparks.particleCount(), 15);
    runSeconds(1.3);
    EXPECT_TRUE(sparks.isPlaying());
    runSeconds(0.3);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_EQ(Random::game().value(), untouched.value());
    EXPECT_EQ(Window::graphicsFacts().name, "None");
}

TEST(Particles, ALoopRunsOnWithinItsLimit) {
    auto& smoke = SceneObject::create("Smoke").addComponent<ParticleSystem>();
    smoke.looping = true;
    smoke.rate = 1e9f;
    smoke.maxParticles = 20;
    runSeconds(5);
    EXPECT_EQ(smoke.particleCount(), 20);
    // A single frame at this rate could bring millions, but the count stops at 10000 whatever the
    // setting asks for.
    smoke.maxParticles = 2'000'000'000;
    runFrames();
    EXPECT_EQ(smoke.particleCount(), 10000);

    smoke.sceneObject().setActive(false);
    EXPECT_FALSE(smoke.isPlaying());
}

TEST(Overlay, AButtonTakesATapThatBeginsAndEndsOnIt) {
    // Pointers count y from the bottom and buttons from the top, so 950 lies on the button near
    // the upper edge.
    const Vector2 inside{20, 950}, outside{20, 10};
    const struct {
        Vector2 down, up;
        int presses;
    } cases[] = {{inside, inside, 1}, {inside, outside, 0}, {outside, inside, 0}};
    for (const auto& [down, up, expected] : cases) {
        Input::post(MouseEvent{PointerAction::Down, down});
        Input::post(MouseEvent{PointerAction::Up, up});
        int presses = 0;
        // Buttons are asked for in every frame, and the tap spreads over several. The second
        // button covers the first, but the one asked earlier takes the tap, so it counts once.
        for (int frame = 0; frame < 4; ++frame) {
            runFrames();
            presses += Overlay::button({5, 2, 60, 40}, "Show");
            presses += Overlay::button({0, 0, 100, 100}, "");
        }
        EXPECT_EQ(presses, expected);
    }
}

}  // namespace
}  // namespace Engine
