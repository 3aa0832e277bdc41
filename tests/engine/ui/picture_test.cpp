/*
 * Checks what images, texts and clips turn into, from finished pixels down to batches and single
 * vertices. A picture is captured after a frame, while batches() and mesh() are also read straight
 * after a change and must then already reflect it. Counter, attached beside an image, counts mesh
 * rebuilds and can be made to fail in the middle of one.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/window.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/log_capture.h"
#include "support/ui_screen.h"

namespace Engine {
namespace {

using namespace Testing;

constexpr Color32 kNothing{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

struct Counter final : MeshModifier {
    void ModifyMesh(UiMesh&) override {
        // Counts before throwing, so a failed rebuild is counted too.
        ++rebuilds;
        if (fails) throw Error("broken modifier");
    }
    int rebuilds = 0;
    bool fails = false;
};

Image& fill(UiScreen& screen, Rect place, Color32 color, const Component* parent = nullptr) {
    auto& image = screen.add<Image>(place, parent);
    image.setColor(toColor(color));
    return image;
}

TEST(UiPictures, ShowFillsInkAndClipsAsAnOverlayAndThroughACamera) {
    UiScreen screen;
    fill(screen, {10, 10, 100, 100}, kRed);
    // The rounding leaves the corner pixel (62, 62) to the red square underneath.
    fill(screen, {60, 60, 100, 100}, kBlue).setCornerRadius(40);
    auto& outer = screen.add<RectClip>({200, 200, 100, 100});
    auto& inner = screen.add<RectClip>({50, -50, 100, 100}, &outer);
    // Far larger than both clips, so only their overlap shapes it: the inner clip spans x 250 to
    // 350 and y 150 to 250, the outer one 200 to 300 both ways, leaving x 250 to 300 and y 200 to
    // 250.
    fill(screen, {-200, -200, 500, 500}, kRed, &inner);
    auto& text = screen.add<Text>({0, 800, 100, 100});
    text.setFontSize(60);
    text.setText("<color=blue>国</color>");

    auto& camera = SceneObject::create("Camera").addComponent<Camera>();
    screen.canvas.setCamera(camera);
    for (const RenderMode mode : {RenderMode::ScreenOverlay, RenderMode::ScreenCamera}) {
        screen.canvas.setRenderMode(mode);
        runFrames();
        const Bitmap picture = Window::capture();
        const struct {
            int x, y;
            Color32 color;
        } samples[] = {{9, 10, kNothing},    {10, 10, kRed},       {100, 100, kBlue},    {62, 62, kRed},
                       {159, 110, kBlue},    {160, 110, kNothing}, {250, 200, kRed},     {299, 249, kRed},
                       {249, 220, kNothing}, {300, 220, kNothing}, {270, 250, kNothing}, {270, 199, kNothing}};
        for (const auto& [x, y, color] : samples) EXPECT_EQ(picture.at(x, y), color) << x << ", " << y;
        const Bitmap glyph = picture.crop({0, 800, 100, 100});
        // Only fully blue pixels count, not blended edges. The upper bound rules out a solid 60 by
        // 60 block, which would give 3600.
        EXPECT_THAT(std::ranges::count(glyph.pixels(), kBlue), testing::AllOf(testing::Gt(400), testing::Lt(2500)));
    }
}

TEST(UiPictures, ShareDrawCallsWhereTheOrderAllows) {
    UiScreen screen;
    for (const float y : {0.0f, 100.0f, 200.0f})
        screen.add<Text>({0, 0, 80, 40}, &fill(screen, {0, y, 80, 40}, kRed)).setText("Play");
    fill(screen, {0, 5000, 80, 40}, kRed);
    // Each text lies between two images in the tree but overlaps no later image, so all images can
    // go first and all texts after them. The 12 vertices are three quads; the image at 5000 is off
    // the screen and adds none.
    ASSERT_EQ(screen.canvas.batches().size(), 2U);
    EXPECT_EQ(screen.canvas.batches()[0].vertices.size(), 12U);

    Image& cover = fill(screen, {0, 0, 80, 80}, kBlue);
    // The cover overlaps the first text and must be drawn after it, so it cannot join the earlier
    // image batch. As first sibling it can, and it then leads that batch.
    EXPECT_EQ(screen.canvas.batches().size(), 3U);
    cover.transform().setSiblingIndex(0);
    ASSERT_EQ(screen.canvas.batches().size(), 2U);
    EXPECT_EQ(screen.canvas.batches()[0].vertices[0].color, kBlue);
    cover.sceneObject().destroyNow();
    EXPECT_EQ(screen.canvas.batches()[0].vertices[0].color, kRed);
}

TEST(UiPictures, RebuildAMeshOnlyAfterAChangeThatShapesIt) {
    UiScreen screen;
    Image& image = fill(screen, {0, 0, 10, 10}, kRed);
    auto& counter = image.sceneObject().addComponent<Counter>();
    runFrames(3);
    const Vector3 before = screen.canvas.batches()[0].vertices[0].position;
    image.rectTransform().setAnchoredPosition({25, 5});
    image.setColor(toColor(kRed));
    runFrames();
    // Moving the image and setting the colour it already has leave the mesh alone; the batch still
    // shows the move from x 5 to 25.
    EXPECT_EQ(counter.rebuilds, 1);
    EXPECT_EQ(screen.canvas.batches()[0].vertices[0].position, before + Vector3(20, 0, 0));

    image.rectTransform().setSize({20, 20});
    image.setColor(kWhite);
    runFrames(3);
    // Two changes before the same frame cost one rebuild.
    EXPECT_EQ(counter.rebuilds, 2);

    const LogCapture log;
    counter.fails = true;
    image.SetVerticesDirty();
    runFrames(3);
    // One error over three frames: a failed mesh is not tried again until something marks it
    // dirty, and meanwhile it draws nothing.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("broken modifier")));
    EXPECT_TRUE(screen.canvas.batches().empty());
}

TEST(UiPictures, ASlicedSpriteKeepsTheSizeOfItsCorners) {
    UiScreen screen;
    auto& image = screen.add<Image>({0, 0, 100, 60});
    const auto sprite = makeAsset<Sprite>(makeAsset<Texture>(Bitmap(16, 16)));
    sprite->border = {4, 2, 4, 2};
    image.setSprite(sprite);
    ASSERT_EQ(image.mesh().vertexCount(), 36);
    // Nine quads make 36 vertices. Vertex 2 is the inner corner of the first quad: (-50 + 4, -30 +
    // 2) in place and (4 / 16, 2 / 16) in the texture.
    EXPECT_EQ(image.mesh().vertex(2).position, Vector3(-46, -28, 0));
    EXPECT_EQ(image.mesh().vertex(2).uv0, Vector2(0.25f, 0.125f));
}

}  // namespace
}  // namespace Engine
