/*
 * Checks easing curves, tweens, clip playback and animator states against values that can be
 * worked out by hand. Objects are built from JSON text through makeAnimated, then simulated time
 * is run forward with runSeconds and the position of the child Leaf is read. Playback advances
 * with that simulated time, so a test starts the motion, runs it, and compares afterwards.
 */
#include "engine/animation/animation.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/data_node.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::HasSubstr;

TEST(Easing, CodesGiveTheCommonCurves) {
    const struct {
        std::int32_t code;
        float atQuarter;
    } cases[] = {
        {1, 0.25f},     {2, 0.07612f},  {3, 0.38268f},  {7, 0.125f},     {9, 0.57813f},  {11, 0.00391f}, {16, 0.01563f},
        {18, 0.82322f}, {20, 0.03175f}, {24, 0.91161f}, {26, -0.06414f}, {30, 0.47266f}, {32, 0.75f},
    };
    for (const auto& [code, value] : cases) EXPECT_NEAR(eased(easeFromCode(code), 0.25f), value, 1e-4) << code;
    // Sampled just inside both ends, where a curve need only come within 0.01 of 0 and 1. Code 18,
    // for example, fits 1 - 2^(-10t), which gives 0.82322 at a quarter and still only 0.99902 at
    // the end.
    for (const auto& [name, ease] : enumNames(Ease{})) {
        EXPECT_NEAR(eased(ease, 1e-6f), 0, 0.01) << name;
        EXPECT_NEAR(eased(ease, 1 - 1e-6f), 1, 0.01) << name;
    }
    EXPECT_THAT(errorOf([] { easeFromCode(36); }), HasSubstr("36"));
}

TEST(Tweens, CompleteOnceUnlessTheirOwnerGoes) {
    Script lua;
    lua.errorOf(R"(
        values, done = {}, 0
        for i = 1, 2 do
            owner = Engine.SceneObject.create("owner")
            Engine.Tween.start(owner, 10, 20, 1, Engine.Ease.InQuad, function(value) values[i] = value end)
                :onComplete(function() done = done + 1 end)
        end)");
    // Halfway, InQuad gives 0.5 * 0.5 = 0.25, so both values stand at 10 + 10 * 0.25 = 12.5. The
    // global owner now names the second object: destroying it freezes values[2] and drops its
    // onComplete, while the first tween runs on to 20.
    runSeconds(0.5);
    lua.errorOf("owner:destroyNow()");
    runSeconds(1);
    EXPECT_EQ(lua.eval("values[1], string.format('%.2f', values[2]), done"), "20, 12.50, 1");
}

constexpr std::string_view kSlide =
    R"({"name": "slide", "tracks": [{"path": "Leaf", "position": [{"time": 0}, {"time": 1, "value": [4, 0, 0]}]}]})";

SceneObject& makeAnimated(const std::string& components) {
    const std::string text = R"({"name": "A", "children": [{"name": "Leaf"}], "components": )" + components + "}";
    return ObjectTemplate(DataNode::parse(text, "a.prefab")).instantiate();
}

TEST(Animation, PlaysAClipAtItsSpeed) {
    auto& animation =
        makeAnimated(fmt::format(R"({{"Animation": {{"clips": [{}]}}}})", kSlide)).requireComponent<Animation>();
    const Transform& leaf = animation.transform().child(0);
    // A negative speed plays back from the clip's end: half a second at -0.5 goes from time 1 to
    // 0.75, where x is 4 * 0.75 = 3.
    animation.setSpeed("slide", -0.5f);
    animation.play("slide");
    runSeconds(0.5);
    EXPECT_NEAR(leaf.position().x, 3, 1e-4);
    runSeconds(2);
    EXPECT_EQ(leaf.position().x, 0);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_THAT(errorOf([&] { animation.play("jump"); }), HasSubstr("\"A\" has no animation \"jump\""));
}

TEST(Animator, GoesOnToTheNextState) {
    const std::string states =
        fmt::format(R"([{{"name": "in", "clip": {}, "next": "rest"}}, {{"name": "rest"}}])", kSlide);
    const auto& animator =
        makeAnimated(R"({"Animator": {"controller": {"states": )" + states + "}}}").requireComponent<Animator>();
    // Asked before time has run, so the first state listed must be current from the start.
    EXPECT_EQ(animator.currentStateLength(), 1);
    runSeconds(1.1);
    EXPECT_EQ(animator.currentState(), "rest");
    // The state "rest" has no clip, so Leaf stays where the slide left it.
    EXPECT_EQ(animator.transform().child(0).position().x, 4);
}

}  // namespace
}  // namespace Engine
