/*
 * Checks the camera shake, the glow, the frame counter, the sliding door and the pooled particle
 * effects by running frames and reading back positions, pixels or texts. The first four build
 * small scenes in code or from JSON. The particle tests start a whole small game and drive the
 * manager from Lua, because an id is handed out at once while the effect itself loads during later
 * frames.
 */
#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/graphics/window.h"
#include "engine/lua/state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/scripting/lua_manager.h"
#include "framework/util/lua_helper.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/pictures.h"
#include "support/small_game.h"
#include "ui/effects/door.h"
#include "ui/effects/particle_manager.h"
#include "ui/effects/shake_camera.h"
#include "ui/effects/show_fps.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::HasSubstr;

void loadScene(std::string_view json) {
    Scenes::load("test", DataNode::parse(json, "test.scene"));
}

TEST(ShakeCamera, JoltsInRealTimeAndComesToRest) {
    SceneObject& object = SceneObject::create("Camera");
    object.transform().setLocalPosition({1, 2, 3});
    object.addComponent<Camera>();
    auto& shaker = object.addComponent<ShakeCamera>();
    EXPECT_THAT(errorOf([&] { shaker.Shake(1, 1); }), HasSubstr("SetCamera"));
    shaker.SetCamera(object);
    // Game time stands still from here on, so the movement expected below can come from real time
    // alone.
    Time::setScale(0);
    const auto expectOffsets = [&](std::initializer_list<float> offsets) {
        for (const float offset : offsets) {
            World::runFrame(0.02);
            EXPECT_TRUE(nearlyEqual(object.transform().localPosition(), Vector3(1, 2, 3) + offset)) << offset;
        }
    };

    shaker.Shake(3, 1);
    // This request arrives while the first is running and changes nothing: the offsets stay at a
    // tenth of strength 1, not of 5, and switch sign over three jolts.
    shaker.Shake(9, 5);
    expectOffsets({0, -0.1f, -0.1f, 0.1f, 0.1f, -0.1f, 0, 0});
    // Once at rest, a new request counts again: one jolt of 2 / 10 = 0.2.
    shaker.Shake(1, 2);
    expectOffsets({0, 0.2f, 0});
}

TEST(GlowEffect, PictureHasAHaloAroundItsLayerOnly) {
    Screen::setSize(202, 200);
    loadScene(R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -100],
         "components": {"Camera": {"orthographic": true, "orthographicSize": 100}, "GlowEffect": {}}},
        {"name": "Glowing", "layer": "GlowGroup", "position": [-50, 50, 0], "scale": [40, 40, 1],
         "components": {"MeshRenderer": {"mesh": "quad", "material": {"shader": "Unlit", "color": "#800000"}}}},
        {"name": "Plain", "position": [50, -50, 0], "scale": [40, 40, 1],
         "components": {"MeshRenderer": {"mesh": "quad", "material": {"shader": "Unlit", "color": "#800000"}}}}]})");
    runFrames();

    // One unit is one pixel here, with the origin at (101, 100). The glowing quad is therefore
    // centred on (51, 150) and ends at y = 170, so the sample at 174 lies in the halo. The plain
    // quad ends at y = 70, and its sample at 74 must stay black.
    const Bitmap picture = Window::capture();
    EXPECT_THAT(picture.at(51, 150), IsRgb(255, 0, 0));
    EXPECT_GT(picture.at(51, 174).r, 20);
    EXPECT_THAT(picture.at(151, 50), IsRgb(128, 0, 0));
    EXPECT_THAT(picture.at(151, 74), IsRgb(0, 0, 0));
    // 50 by 50 is a quarter of 202 by 200, with the odd half pixel dropped.
    EXPECT_EQ(SceneObject::find("You should never see me, haha")->requireComponent<Camera>().pixelSize(),
              Vector2(50, 50));
}

TEST(ShowFPS, MeasuresEveryHalfSecond) {
    auto& counter = SceneObject::create("Root").addComponent<ShowFPS>();
    const auto after = [](int frames) {
        for (int i = 0; i < frames; ++i) World::runFrame(0.04);
        return Overlay::items().front().text;
    };
    // 12 frames of 0.04 make 0.48 seconds, just short of the first measurement. The next 20 pass
    // the half second, and 1 / 0.04 gives 25.
    EXPECT_EQ(after(12), "FPS:0.00");
    EXPECT_EQ(after(20), "FPS:25.00");
    EXPECT_EQ(ShowFPS::Instance(), &counter);
    counter.setEnabled(false);
    EXPECT_EQ(ShowFPS::Instance(), nullptr);
}

TEST(Door, PlaysTheClipOfItsSideOnlyOnAChange) {
    const auto slide = [](const char* name, int to) {
        return fmt::format(
            R"({{"name": "{}", "tracks": [{{"position": [{{"time": 0, "value": [0, 0, 0]}}, {{"time": 1, "value": [{}, 0, 0]}}]}}]}})",
            name, to);
    };
    // The clips end at x = 1 to 4, so the resting place tells which one ran. The exact name
    // "door_l" takes the first pair of names, and "Door_L" takes the second, so case matters.
    for (const auto& [name, opened, closed] : {std::tuple{"door_l", 1, 2}, {"Door_L", 3, 4}}) {
        loadScene(fmt::format(
            R"({{"objects": [{{"name": "{}", "components": {{"Door": {{}}, "Animation": {{"clips": [{}, {}, {}, {}]}}}}}}]}})",
            name, slide("a", 1), slide("b", 2), slide("c", 3), slide("d", 4)));
        Door& door = SceneObject::find(name)->requireComponent<Door>();
        const auto placeAfter = [&](bool open, double seconds) {
            door.OpenDoor(open);
            runSeconds(seconds);
            return door.transform().localPosition().x;
        };
        EXPECT_THAT(errorOf([&] { door.OpenDoor(true); }), HasSubstr("SetAnimName"));
        door.SetAnimName("a", "b", "c", "d");

        // A door starts out closed, so closing it plays nothing.
        EXPECT_EQ(placeAfter(false, 2), 0);
        EXPECT_EQ(placeAfter(true, 2), opened);
        // A clip started again would stand at a fifth of its way after 0.2 seconds.
        EXPECT_EQ(placeAfter(true, 0.2), opened);
        EXPECT_EQ(placeAfter(false, 2), closed);
    }
}

struct ParticleEffects : testing::Test {
    void SetUp() override {
        game.write("assets/effect/Spark.prefab",
                   R"({"name": "Spark", "components": {"ParticleSystem": {"playOnEnable": false}}})");
        game.write("assets/effect/Smoke.prefab",
                   R"({"name": "Smoke", "components": {"ParticleSystem": {"looping": true}}})");
        game.script("function OnReady() effects = LuaHelper.GetParticleManager() end");
        game.startHere();
        // The manager is tested first because lua() dereferences it.
        ASSERT_TRUE(runUntil([] { return LuaHelper::GetLuaManager() && !lua().find("effects").isNil(); }));
    }

    static LuaState& lua() { return *LuaHelper::GetLuaManager()->GetLuaState(); }

    // Runs `then` in the same chunk as the play call, so it acts before the load has been
    // answered. The half second afterwards lets the load finish.
    static double play(std::string_view name, std::string_view then = "") {
        lua().doString(fmt::format("id = effects:PlayParticleEffect('{}', Engine.Vector3(1, 2, 3)) {}", name, then));
        runSeconds(0.5);
        return lua().find("id").number();
    }

    static bool exists(const std::string& instance) { return SceneObject::find("EffectRoot/" + instance) != nullptr; }

    SmallGame game;
};

TEST_F(ParticleEffects, AreReusedOnceFinishedAndDroppedAfterAnIdleMinute) {
    EXPECT_EQ(play("Spark"), 1000);
    // The first instance is still busy after half a second, so a second one is made.
    EXPECT_EQ(play("Spark"), 1001);
    EXPECT_EQ(play("Smoke"), 1002);
    ASSERT_TRUE(exists("Spark_1000"));
    EXPECT_EQ(SceneObject::find("Spark_1000")->transform().position(), Vector3(1, 2, 3));

    runSeconds(55);
    EXPECT_EQ(play("Spark"), 1000);
    // About 67 seconds have passed after this wait. Spark_1001 was last asked for at 0.5 and is
    // dropped, Spark_1000 was reused some 10 seconds ago and stays, and the looping Smoke does not
    // finish at all.
    runSeconds(10);
    EXPECT_TRUE(exists("Spark_1000"));
    EXPECT_FALSE(exists("Spark_1001"));
    EXPECT_TRUE(exists("Smoke_1002"));

    // An instance destroyed from outside must not be handed out again, so the next play gets a
    // fresh id.
    SceneObject::find("Spark_1000")->destroyNow();
    EXPECT_EQ(play("Spark"), 1003);
}

TEST_F(ParticleEffects, AStopReachesAPendingLoadButAClearDoesNot) {
    play("Smoke", "effects:StopParticleEffect(id)");
    EXPECT_FALSE(exists("Smoke_1000"));
    play("Smoke");
    // The clear removes 1001, which is already playing, while 1002 is still loading and appears
    // afterwards.
    play("Smoke", "effects:Clear()");
    EXPECT_FALSE(exists("Smoke_1001"));
    EXPECT_TRUE(exists("Smoke_1002"));
    play("Spark", "effects:StopParticleEffect(1002)");
    EXPECT_FALSE(exists("Smoke_1002"));
}

}  // namespace
}  // namespace Tarvik
