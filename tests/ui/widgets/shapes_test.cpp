/*
 * Checks the widgets that shape or order what is drawn: masks by the pixels of a captured frame,
 * the render order by a loaded scene, and the polygon chart by its mesh, its hit area and its Lua
 * binding. The chart tests share a fixture whose 200 by 100 chart starts without weights, so a
 * test sets them before it expects a polygon.
 */
#include <gmock/gmock.h>

#include "engine/graphics/window.h"
#include "engine/scene/data_node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "support/lua_fixture.h"
#include "support/pictures.h"
#include "support/ui_screen.h"
#include "ui/widgets/bindings.h"
#include "ui/widgets/masks.h"
#include "ui/widgets/mesh_render_order.h"
#include "ui/widgets/polygon_image.h"

namespace Tarvik {
namespace {

using namespace Testing;

TEST(Masks, CutAPictureToACircleOrByASpritesOpacity) {
    UiScreen screen;
    // The radius is a share of the image's size, here 30 pixels around (50, 50). (26, 26) is 24
    // away on both axes but 33.9 in a straight line, so it is cut off; a square of that size would
    // show it.
    screen.add<Image>({0, 0, 100, 100}).sceneObject().addComponent<CircleMask>().circleRadius = 0.3f;

    Bitmap upperLeft(4, 4, Color32{0, 0, 0, 0});
    // Covers x 0 to 1 and y 2 to 3 of the four texels, which is x 200 to 250 and y 50 to 100 on
    // screen. Its colour is black and yet the picture stays white there: the mask takes just the
    // opacity.
    upperLeft.paste(Bitmap(2, 2, Color32{0, 0, 0, 255}), 0, 2);
    screen.add<Image>({200, 0, 100, 100}).sceneObject().addComponent<MaskImage>().maskSprite =
        makeAsset<Sprite>(makeAsset<Texture>(upperLeft));
    // Without a sprite the mask cuts nothing, which (480, 20) shows.
    screen.add<Image>({400, 0, 100, 100}).sceneObject().addComponent<MaskImage>();
    runFrames();

    const Bitmap picture = Window::capture();
    for (const auto& [x, y] : {std::pair{50, 77}, {31, 31}, {220, 80}, {480, 20}})
        EXPECT_THAT(picture.at(x, y), IsRgb(255, 255, 255)) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{50, 82}, {26, 26}, {220, 20}, {280, 80}, {280, 20}})
        EXPECT_THAT(picture.at(x, y), IsRgb(0, 0, 0)) << x << ", " << y;
}

TEST(MeshRenderOrder, TakesItsTargetsLayerAndItsOwnOrder) {
    // "Bare" has neither a renderer nor a target, and the scene has to load all the same.
    Scenes::load("test", DataNode::parse(R"({"objects": [
        {"name": "Sign", "components": {"MeshRenderer": {"sortingLayer": "Foreground"}, "MeshRenderOrder": {}}},
        {"name": "Bare", "components": {"MeshRenderOrder": {}}},
        {"name": "Text", "components": {"MeshRenderer": {}, "MeshRenderOrder": {"spriteTarget": "/Sign", "orderInLayer": 3}}}
    ]})",
                                         "test.scene"));
    const auto& renderer = SceneObject::find("Text")->requireComponent<MeshRenderer>();
    EXPECT_EQ(renderer.sortingLayerName(), "Foreground");
    EXPECT_EQ(renderer.sortingOrder, 3);
}

struct Chart : testing::Test {
    // Takes a point relative to the chart's centre, which lies at (100, 50) on screen.
    bool isHit(float x, float y) { return EventSystem::objectAt({x + 100, y + 50}) != nullptr; }

    UiScreen screen;
    PolygonImage& chart = screen.add<PolygonImage>({0, 0, 200, 100});
};

TEST_F(Chart, IsAFanThatStartsStraightUpAndIsHitOnlyInside) {
    chart.edgeWeights = PolygonImageEdge{{1, 1, 1, 1, 1}};
    // Five triangles with three vertices each. The test stops here on another count, because the
    // lines below read vertices by index.
    ASSERT_EQ(chart.mesh().vertexCount(), 15);
    EXPECT_LT(distance(chart.mesh().vertex(2).position, Vector3(0, 50, 0)), 0.001f);
    // The corners run anticlockwise at a radius of 50, half the shorter side: 72 degrees on, x is
    // -50 sin 72 = -47.553 and y is 50 cos 72 = 15.451.
    EXPECT_LT(distance(chart.mesh().vertex(1).position, Vector3(-47.553f, 15.451f, 0)), 0.001f);
    // The lowest edge lies 50 cos 36 = 40.45 below the centre, between the two heights tried.
    EXPECT_TRUE(isHit(0, 25) && isHit(-10, 20) && isHit(0, -40));
    EXPECT_FALSE(isHit(0, -41) || isHit(30, 40));

    chart.setvalue(0, 0, 6);
    EXPECT_EQ(chart.mesh().vertex(2).position, kZero);
    EXPECT_EQ(chart.color(), kWhite);
    EXPECT_FALSE(isHit(-10, 20));

    // Index 5 is past the last weight, so the weights stay as they are, but the colour still
    // changes.
    chart.setvalue(5, 0, 4);
    EXPECT_EQ(chart.color(), (Color{0.97f, 0.55f, 0.08f, 0.7f}));
    EXPECT_THAT(chart.edgeWeights->Weights(), testing::ElementsAre(0, 1, 1, 1, 1));
}

TEST_F(Chart, ScriptsReadItsWeightsAndHandThemOn) {
    chart.edgeWeights = PolygonImageEdge{{1, 1, 1}};
    Script lua;
    bindWidgets(lua);
    lua.doString(R"(chart = Engine.SceneObject.find("Item"):findComponent("PolygonImage")
        other = Engine.SceneObject("Other"):addComponent("PolygonImage")
        chart:setvalue(1, 0.5, 0))");
    EXPECT_EQ(lua.eval("other.edgeWeights, chart.current == chart"), "nil, true");
    lua.doString("other.edgeWeights = chart.edgeWeights");
    // `setvalue` counts from 0 and Lua lists from 1, so weight 1 is read back as `Weights[2]`.
    EXPECT_EQ(lua.eval("other.edgeWeights.EdgeCount, other.edgeWeights.Weights[2]"), "3, 0.5");
    EXPECT_EQ(lua.eval("chart:IsRaycastLocationValid(Engine.Vector2(100, 60), nil)"), "true");
}

TEST_F(Chart, IsARectangleWithFewerThanThreeWeights) {
    chart.setvalue(0, 1, 1);
    EXPECT_EQ(chart.color(), kWhite);
    EXPECT_EQ(chart.mesh().vertexCount(), 4);
    // The rectangle is drawn but cannot be hit, not even at its centre.
    EXPECT_FALSE(isHit(0, 0));

    chart.edgeWeights = PolygonImageEdge{{1, 1}};
    chart.setvalue(0, 1, 1);
    EXPECT_EQ(chart.mesh().vertexCount(), 4);
}

}  // namespace
}  // namespace Tarvik
