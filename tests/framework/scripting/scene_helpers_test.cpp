/*
 * Checks the Util helpers that work on scene objects: parenting, clip lookup, movement, canvas
 * setup, mesh combining and timeline binding. Objects come from inline JSON through make or are
 * created bare, and results are read from their transforms and components. Helpers with a delayed
 * or timed effect need frames to run before their result can be seen.
 */
#include "framework/scripting/scene_helpers.h"

#include <gmock/gmock.h>

#include "engine/animation/timeline.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/screen.h"
#include "engine/scene/data_node.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// The template is a temporary; the reference is to the instance made from it, which lives on.
SceneObject& make(std::string_view json) {
    return ObjectTemplate(DataNode::parse(json, "test.prefab")).instantiate();
}

TEST(SceneHelpers, ANewChildGetsTheFirstFreeNameAndClearingWaitsForTheFrameEnd) {
    Transform& list = make(R"({"name": "List", "children": [{"name": "Item"}, {"name": "Item_0"}]})").transform();
    // Item and Item_0 are both taken, so the next Item becomes Item_1.
    for (const auto& [wanted, given] : {std::pair("Item", "Item_1"), std::pair("Other", "Other")}) {
        SceneObject& child = SceneObject::create(wanted);
        Util::SetTranParent(child.transform(), list, false);
        EXPECT_EQ(child.path(), std::string("List/") + given);
    }
    Util::ClearChild(&list);
    // The two children from the JSON and the two added ones are still attached until a frame has
    // run.
    EXPECT_EQ(list.childCount(), 4);
    runFrames();
    EXPECT_EQ(list.childCount(), 0);
}

TEST(SceneHelpers, APanelsClipsAreFoundByAWordInsideTheirName) {
    SceneObject& panel = make(R"({"name": "Panel", "components": {"Animation": {"clips": [
        {"name": "Open"}, {"name": "FadeIn"}, {"name": "Panel_FadeIn", "tracks": [{"scale": [{"time": 0.4}]}]}]}}})");
    // Neither Open nor the bare FadeIn is chosen, although both come earlier in the list.
    EXPECT_EQ(Util::GetOpenAnimationName(panel), "Panel_FadeIn");
    EXPECT_EQ(Util::GetCloseAnimationName(panel), std::nullopt);
    EXPECT_EQ(Util::GetAnimationLength(panel, "Panel_FadeIn"), 0.4f);
    // An object without an Animation has length 0 and raises no error.
    EXPECT_EQ(Util::GetAnimationLength(SceneObject::create("Bare"), "Open"), 0);
}

TEST(SceneHelpers, MovingTurnsOnTheGroundPlaneAndMayOvershoot) {
    Transform& walker = SceneObject::create("Walker").transform();
    World::runFrame(0.25);
    // The frame of 0.25 s at speed 40 gives a step of 10. The target is only 5 away, so the walker
    // goes twice as far, to (6, 8, 0).
    Util::MoveToPosition(walker, 40, 3, 4, 0);
    EXPECT_TRUE(nearlyEqual(walker.position(), {6, 8, 0}));
    Util::MoveToPosition(walker, 40, 6, 8, 0);
    EXPECT_TRUE(nearlyEqual(walker.position(), {6, 8, 0}));
    // The height difference is left out of the turn, and the second call, with no distance to
    // cover, keeps the facing.
    EXPECT_TRUE(nearlyEqual(walker.forward(), kRight));
}

TEST(SceneHelpers, APanelMatchesTheWidthOnlyOnATallScreen) {
    for (const auto& [height, match] : {std::pair(1920, 1.0f), std::pair(2340, 0.0f)}) {
        Screen::setSize(1080, height);
        const Canvas& canvas = Util::AddUICompToPanel(SceneObject::create("Panel"));
        EXPECT_EQ(canvas.sceneObject().requireComponent<CanvasScaler>().matchWidthOrHeight, match);
    }
}

TEST(SceneHelpers, CombinedMeshesAreSkinnedToTheSkeletonsOwnBones) {
    SceneObject& skeleton = make(R"({"name": "Body", "children": [{"name": "Hip"}]})");
    SceneObject& shirt = make(R"({"name": "Shirt", "children": [{"name": "Hip"}, {"name": "Tail"}], "components":
        {"SkinnedMeshRenderer": {"mesh": "cube", "materials": [{}], "bones": ["Hip", "Tail"]}}})");
    auto& part = shirt.requireComponent<SkinnedMeshRenderer>();

    Util::CombineObject(skeleton, {part});
    Util::CombineObject(skeleton, {part, part});
    EXPECT_THAT(errorOf([&] { Util::CombineObject(skeleton, {}); }), HasSubstr("no material"));

    const auto combined = skeleton.findComponents<SkinnedMeshRenderer>();
    ASSERT_EQ(combined.size(), 1);
    const Transform* hip = skeleton.transform().find("Hip");
    // Hip is matched by name to the skeleton's own bone, once for each of the two parts; Tail has
    // no match there and is left out. The second call has replaced the first result.
    EXPECT_THAT(combined[0]->bones, ElementsAre(hip, hip));
    EXPECT_EQ(combined[0]->mesh->vertexCount(), 2 * part.mesh->vertexCount());
    EXPECT_EQ(combined[0]->material(), part.material());
}

TEST(SceneHelpers, ATrackMovesTheObjectBoundToIt) {
    auto& director =
        make(R"({"name": "Cut", "components": {"TimelineDirector": {"timeline": {"tracks": [{"name": "Hero",
        "start": 1, "clip": {"tracks": [{"position": [{"time": 0}, {"time": 1, "value": [8, 0, 0]}]}]}}]}}}})")
            .requireComponent<TimelineDirector>();
    SceneObject& hero = SceneObject::create("Hero");
    EXPECT_THAT(errorOf([&] { Util::SetPlayAbleTrack(director, "Villain", &hero); }), HasSubstr("Villain"));
    Util::SetPlayAbleTrack(director, "Hero", &hero);
    director.play();
    // The track starts at 1 s, so its clip is at 0.5 s, halfway from 0 to 8.
    runSeconds(1.5);
    EXPECT_NEAR(hero.transform().position().x, 4, 1e-3);
    runSeconds(1);
    // The clip ended at 2 s, and the object stays at its last key.
    EXPECT_EQ(hero.transform().position().x, 8);
    EXPECT_FALSE(director.isPlaying());
}

}  // namespace
}  // namespace Tarvik
