/*
 * Turns places in an object tree into texts of child indices and back, does the same for integer
 * vectors, and looks up a scene's camera. The trees are built by a helper that adds children as
 * needed. Buffering is global state: it is switched on and off by a pair of calls, and answers
 * given in between are remembered.
 */
#include "framework/util/my_scene_helper.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tarvik::MySceneHelper {
namespace {

// Adds children until the zero-based index exists, so asking for child 3 of an empty parent makes
// four.
SceneObject& nthChildOf(SceneObject& parent, int index) {
    while (parent.transform().childCount() <= index) SceneObject::create("Child", &parent.transform());
    return parent.transform().child(index).sceneObject();
}

TEST(MySceneHelper, NamesObjectsByTheirIndicesAndRemembersOnlyWhileBuffered) {
    SceneObject& top = SceneObject::create("Root");
    const Transform& root = top.transform();
    SceneObject& first = nthChildOf(top, 0);
    SceneObject& leaf = nthChildOf(nthChildOf(first, 3), 1);

    const std::vector<Ref<SceneObject>> objects{leaf, top, first};
    // The root's own path is empty, which leaves nothing between the two separators.
    EXPECT_EQ(UnionCollection(root, objects), "0_3_1||0");
    std::vector<Ref<SceneObject>> found;
    // The part x is no number and is skipped, so the path still leads to leaf.
    SplitContent(root, "0_x_3_1||0", found);
    EXPECT_TRUE(found == objects);
    // The last child of first has index 3.
    EXPECT_THROW(GetChildByBitmask(root, "0_4"), Error);
    EXPECT_THROW(GetChildBitmask(leaf.transform(), top), Error);

    GenerateBuffer();
    const auto isAsBefore = [&] {
        return GetChildBitmask(root, leaf) == "0_3_1" && GetChildByBitmask(root, "0_3_1") == &leaf;
    };
    // This first call also fills the buffer; without it the move below would be seen.
    EXPECT_TRUE(isAsBefore());
    leaf.transform().setSiblingIndex(0);
    EXPECT_TRUE(isAsBefore());
    DeleteBuffer();
    EXPECT_EQ(GetChildBitmask(root, leaf), "0_3_0");
}

TEST(MySceneHelper, WritesAndReadsVectors) {
    // A third number is dropped, a text with fewer than two parts gives zeros, and an unreadable
    // part counts as 0.
    const glm::ivec2 vectors[] = {string2Vector("3_-4_9"), string2Vector("7"), string2Vector("x_2")};
    EXPECT_EQ(UnionVectorCollection(vectors), "3_-4|0_0|0_2");
    EXPECT_EQ(vector2String(glm::ivec3(1, 2, 3)), "1_2_3");
}

TEST(MySceneHelper, FindsTheScenesShallowestCamera) {
    SceneObject& kept = SceneObject::create("Kept");
    kept.keepAcrossScenes();
    kept.addComponent<Camera>();
    EXPECT_EQ(GetSceneCamera(), nullptr);

    // This camera is two levels below its root and the next only one, so the later one wins. The
    // kept camera sits on a root itself and is still passed over.
    nthChildOf(nthChildOf(SceneObject::create("First"), 0), 0).addComponent<Camera>();
    const Camera& shallow = nthChildOf(SceneObject::create("Second"), 1).addComponent<Camera>();
    EXPECT_EQ(GetSceneCamera(), &shallow);
}

}  // namespace
}  // namespace Tarvik::MySceneHelper
