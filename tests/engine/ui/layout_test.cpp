/*
 * Builds small UI trees on a test screen and checks where their rectangles end up. The expected
 * numbers follow by hand from anchors, offsets, padding and scale, and placeOf() turns most
 * positions into distances from the parent's corner for IsRect to compare. Canvas scaling and
 * stack layouts are given frames to run before they are read, while anchor and offset changes are
 * read back at once.
 */
#include "engine/ui/layout.h"

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/data_node.h"
#include "engine/scene/object_template.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/ui_screen.h"

namespace Engine {
namespace {

using namespace Testing;

// The four differences are measured as one 4-vector, so the tolerance of 0.02 covers x, y, width
// and height together.
MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    return distance(Vector4(arg.min(), arg.size()), Vector4(x, y, width, height)) < 0.02f;
}

/// From the bottom-left corner of the parent.
Rect placeOf(const Component& component) {
    const RectTransform& rect = RectTransform::of(component.sceneObject());
    // Both rectangles are in the parent's coordinates, whose origin is the pivot. A 200 by 100
    // parent with a centred pivot starts at (-100, -50); subtracting that start makes the result
    // independent of the pivot.
    const Rect bounds = rect.boundsIn(*rect.parent()), parent = rect.parentRect()->rect();
    return {bounds.x - parent.x, bounds.y - parent.y, bounds.width, bounds.height};
}

TEST(RectTransforms, FollowTheirParentsThroughAnchors) {
    UiScreen screen;
    auto& panel = screen.add<RectTransform>({0, 0, 200, 100});
    auto& bar = screen.add<RectTransform>({}, &panel);
    bar.setAnchorMin({0, 1});
    bar.setAnchorMax({1, 1});
    bar.setOffsetMin({10, -30});
    bar.setOffsetMax({-20, 0});
    // Both anchors lie on the top edge, so x runs from 0 + 10 to 200 - 20 and y from 100 - 30 to
    // 100.
    EXPECT_THAT(placeOf(bar), IsRect(10, 70, 170, 30));

    panel.setPivot({0, 0});
    panel.setSize({400, 50});
    EXPECT_THAT(placeOf(bar), IsRect(10, 20, 370, 30));

    bar.setLocalPosition(bar.localPosition() + Vector3(5, 0, 0));
    EXPECT_EQ(bar.offsetMin(), Vector2(15, -30));

    bar.setParent(&screen.root.transform(), /*keepWorldPlacement=*/false);
    // The move by 5 shifted both side offsets, so 15 is lost on each side: a root of 540 by 960
    // leaves a width of 510 and a bottom at 930. Anchors and offsets survive the new parent
    // because the world placement is not kept.
    EXPECT_THAT(placeOf(bar), IsRect(15, 930, 510, 30));
}

TEST(Canvases, ScaleWithTheScreenAndMapScreenPointsUnderEveryCamera) {
    UiScreen screen;
    auto& scaler = screen.root.addComponent<CanvasScaler>();
    scaler.scaleMode = ScaleMode::ScaleWithScreenSize;
    Screen::setSize(540, 1200);
    runFrames();
    const RectTransform& rect = RectTransform::of(screen.root);
    // Matching the width gives a scale of 540 / 1080 = 0.5, hence a height of 1200 / 0.5 = 2400.
    // Matching the height below gives 1200 / 1920 = 0.625, hence a width of 540 / 0.625 = 864.
    EXPECT_EQ(rect.size(), Vector2(1080, 2400));
    scaler.matchWidthOrHeight = 1;
    runFrames();
    EXPECT_EQ(rect.size(), Vector2(864, 1920));

    auto& camera = SceneObject::create("Camera").addComponent<Camera>();
    camera.transform().setPosition({3, 40, -7});
    camera.transform().setEulerAngles({20, 50, 0});
    screen.canvas.setRenderMode(RenderMode::ScreenCamera);
    screen.canvas.setCamera(camera);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        runFrames();
        // At scale 0.625 the local point (160, -320) lies (100, -200) pixels from the screen
        // centre (270, 600), which is (370, 400) wherever the camera stands.
        const Vector2 seenAt = camera.worldToScreenPoint(rect.transformPoint({160, -320, 0}));
        EXPECT_LT(distance(seenAt, Vector2(370, 400)), 0.05f);
        EXPECT_LT(distance(*rect.screenToLocal({370, 400}, &camera), Vector2(160, -320)), 0.05f);
    }
}

TEST(Layouts, AStackLinesUpItsActiveChildren) {
    UiScreen screen;
    auto& row = screen.add<StackLayout>({0, 0, 300, 100});
    row.setAxis(Axis::Horizontal);
    row.setSpacing(10);
    row.setPadding({20, 0, 0, 40});
    row.setAlignment(Alignment::MiddleCenter);
    auto& plain = screen.add<RectTransform>({0, 0, 50, 20}, &row);
    auto& sized = screen.add<LayoutSize>({}, &row);
    sized.setPreferred({100, 40});
    runFrames();
    // Padding takes 20 off the left and 40 off the top, leaving 280 by 60. The content is 50 + 10
    // + 100 = 160 wide, so it starts at 20 + (280 - 160) / 2 = 80.
    EXPECT_THAT(placeOf(plain), IsRect(80, 20, 50, 20));
    EXPECT_THAT(placeOf(sized), IsRect(140, 10, 100, 40));

    plain.sceneObject().setActive(false);
    runFrames();
    EXPECT_THAT(placeOf(sized), IsRect(110, 10, 100, 40));

    plain.sceneObject().setActive(true);
    row.setFillWidth(true);
    runFrames();
    // Filling shares the 280 - 10 = 270 equally, 135 each, whatever the preferred widths; the
    // second child then starts at 20 + 135 + 10 = 165.
    EXPECT_THAT(placeOf(sized), IsRect(165, 10, 135, 40));

    plain.sceneObject().destroy();
    runFrames(2);
    EXPECT_THAT(placeOf(sized), IsRect(20, 10, 280, 40));
}

TEST(Layouts, AFittedColumnGrowsWithTheTextThatWrapsInIt) {
    UiScreen screen;
    auto& column = screen.add<StackLayout>({0, 0, 120, 10});
    column.setFillWidth(true);
    column.sceneObject().addComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);
    auto& text = screen.add<Text>({0, 0, 1000, 10}, &column);
    text.setText("short");
    runFrames();
    const float oneLine = column.rectTransform().size().y;

    text.setText("a text that is far too long for one line of this column");
    runFrames();
    EXPECT_GT(column.rectTransform().size().y, 2.5f * oneLine);
    EXPECT_EQ(text.rectTransform().size(), column.rectTransform().size());
}

TEST(UiContent, ACopyOfATemplateWorksItsOwnParts) {
    const auto source = makeAsset<ObjectTemplate>(DataNode::parse(R"({
        "name": "Bar",
        "components": {"Slider": {"value": 5, "maxValue": 20, "fill": "Fill"},
                       "RectTransform": {"sizeDelta": [200, 10], "anchorMin": [0, 0], "anchorMax": [0, 0]}},
        "children": [{"name": "Fill", "components": {
            "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "Image": {}}}]})",
                                                                  "bar.json"));
    UiScreen screen;
    SceneObject& first = source->instantiate(&screen.root.transform());
    SceneObject& second = first.clone(&screen.root.transform());
    second.requireComponent<Slider>().setValue(99);
    // Both anchors are at the parent's corner, so sizeDelta is the size itself and the centred
    // pivot puts half of it outside.
    EXPECT_THAT(placeOf(second.transform()), IsRect(-100, -5, 200, 10));
    // 5 of 20 fills a quarter of 200. Had the clone kept the first bar's "Fill" child, this one
    // would have widened instead; the clone's own fill stops at full width because 99 is held to
    // the maximum of 20.
    EXPECT_THAT(placeOf(first.transform().child(0)), IsRect(0, 0, 50, 10));
    EXPECT_THAT(placeOf(second.transform().child(0)), IsRect(0, 0, 200, 10));
}

}  // namespace
}  // namespace Engine
