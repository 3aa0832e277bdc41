/// Draws offscreen and reads the pixels.
#include <SDL_events.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/files.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/light.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/text_mesh.h"
#include "engine/graphics/window.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/pictures.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// A screen of 100 by 100 pixels, seen by a camera for which one unit is one pixel.
class Picture : public testing::Test {
protected:
    Picture() {
        Screen::setSize(100, 100);
        camera.sceneObject().setTag("MainCamera");
    }

    // The orthographic size is half the visible height: 50 shows 100 units on 100 pixels. With the
    // camera at (50, 50), the world's origin falls on the lower left corner of the screen.
    static Camera& addCamera() {
        auto& added = SceneObject::create("Camera").addComponent<Camera>();
        added.transform().setPosition({50, 50, -100});
        added.orthographic = true;
        added.orthographicSize = 50;
        return added;
    }

    template <class T>
    static T& add(Vector3 position) {
        T& added = SceneObject::create("Thing").addComponent<T>();
        added.transform().setPosition(position);
        return added;
    }

    // Covers 10 pixels to each side of its position. A transparent box is a quad, which lays a
    // single surface over each pixel, so the blended colour can be reckoned by hand.
    static MeshRenderer& addBox(Vector3 position, Color color, std::string_view shader = Shader::kUnlit) {
        auto& box = add<MeshRenderer>(position);
        box.transform().setLocalScale({20, 20, 1});
        box.mesh = Mesh::primitive(shader == Shader::kTransparent ? "quad" : "cube");
        box.setMaterial(makeAsset<Material>(shader));
        box.material()->setColor(color);
        return box;
    }

    // This initializer runs before the constructor's body, which already needs the camera for its
    // tag.
    Camera& camera = addCamera();
};

TEST_F(Picture, NearThingsHideFarOnesWhereThePerspectivePutsThem) {
    camera.orthographic = false;
    camera.backgroundColor = kBlue;
    addBox({30, 70, 0}, kRed);
    // Spans x from 10 to 60 and so shows beside the red box, which ends at 40. The negative width
    // mirrors the cube and reverses its winding, yet it must still be drawn.
    addBox({35, 70, 20}, kGreen).transform().setLocalScale({-50, 20, 1});
    addBox({80, 20, 0}, kRed).setEnabled(false);

    const Bitmap picture = Window::capture();
    // Finds the pixel through the camera's own conversion, so drawing and worldToScreenPoint()
    // have to agree on the perspective.
    const auto seenAt = [&](Vector3 world) {
        const glm::ivec2 pixel(camera.worldToScreenPoint(world));
        return picture.at(pixel.x, pixel.y);
    };
    EXPECT_THAT(seenAt({30, 70, 0}), IsRgb(255, 0, 0));
    EXPECT_THAT(seenAt({55, 70, 20}), IsRgb(0, 255, 0));
    EXPECT_THAT(seenAt({80, 20, 0}), IsRgb(0, 0, 255));
}

// At first the farther green is drawn before the opaque red, which covers it. With the higher
// order it comes last, and half of each gives 128. It shows although it lies behind, so red must
// not hide it by depth. A layer then outweighs the order.
TEST_F(Picture, BlendedThingsStackByLayerThenOrderThenDistance) {
    auto& red = addBox({50, 50, 0}, kRed, Shader::kTransparent);
    auto& green = addBox({50, 50, 10}, {0, 1, 0, 0.5f}, Shader::kTransparent);
    EXPECT_THAT(Window::capture().at(50, 50), IsRgb(255, 0, 0));
    green.sortingOrder = 1;
    EXPECT_THAT(Window::capture().at(50, 50), IsRgb(128, 128, 0));
    red.setSortingLayerName("Foreground");
    EXPECT_THAT(Window::capture().at(50, 50), IsRgb(255, 0, 0));
}

// The fixture's camera has the higher depth and draws the green box second, over the red one.
// Pixel 40 is red only, while both boxes cover pixel 50. Green is farther away, so it wins there
// only if the depths of the first camera were cleared. Clearing the colour as well wipes out the
// first camera's red.
TEST_F(Picture, CamerasDrawTheirOwnLayersInOrderOfDepth) {
    addBox({45, 50, 0}, kRed);
    addBox({55, 50, 50}, kGreen).sceneObject().setLayer(Layers::kUi);
    camera.cullingMask = LayerMask::of("UI");
    camera.clearMode = ClearMode::Depth;
    camera.depth = 1;
    addCamera().cullingMask = LayerMask::of("Default");

    EXPECT_THAT(Window::capture().at(40, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(Window::capture().at(50, 50), IsRgb(0, 255, 0));
    camera.clearMode = ClearMode::Nothing;
    EXPECT_THAT(Window::capture().at(50, 50), IsRgb(255, 0, 0));
    camera.clearMode = ClearMode::Color;
    EXPECT_THAT(Window::capture().at(40, 50), IsRgb(0, 0, 0));
}

// Light travels along the forward direction of its object, at first the way the camera looks, so
// it meets the visible side. White then returns red plus the blue ambient. Once the sun is turned
// round, the ambient remains.
TEST_F(Picture, TheSunLightsWhatFacesIt) {
    addBox({50, 50, 0}, kWhite, Shader::kLit);
    auto& sun = add<Light>(kZero);
    sun.color = kRed;
    sun.ambient = kBlue;
    EXPECT_THAT(Window::capture().at(50, 50), IsRgb(255, 0, 255));
    sun.transform().setForward(-kForward);
    EXPECT_THAT(Window::capture().at(50, 50), IsRgb(0, 0, 255));
}

TEST_F(Picture, ATextureStandsUprightAndFollowsItsChanges) {
    const auto texture = makeAsset<Texture>(Bitmap(2, 2, toColor32(kRed)));
    addBox({50, 50, 0}, kWhite).material()->setMainTexture(texture);
    EXPECT_THAT(Window::capture().at(42, 58), IsRgb(255, 0, 0));

    // Row 1 is the upper one, so (0, 1) is the upper left quarter of the box. The texture has been
    // drawn once by now, so the change must reach a copy already in use.
    texture->writePixels(Bitmap(1, 1, toColor32(kGreen)), 0, 1);
    EXPECT_THAT(Window::capture().at(42, 58), IsRgb(0, 255, 0));
    EXPECT_THAT(Window::capture().at(58, 42), IsRgb(255, 0, 0));
}

TEST_F(Picture, AnEffectTintsOnlyItsOwnCamera) {
    struct Tint final : ImageEffect {
        const Material* OnRenderImage() override { return material.get(); }
        AssetRef<Material> material = makeAsset<Material>(Shader::kTint);
    };
    addBox({20, 80, 0}, kRed);
    addBox({80, 20, 0}, kGreen).sceneObject().setLayer(Layers::kUi);
    // Added later at the same depth, this camera must draw after the tinted one. It clears depth
    // alone and thus keeps the tinted picture beneath its own green box.
    Camera& above = addCamera();
    above.cullingMask = LayerMask::of("UI");
    above.clearMode = ClearMode::Depth;
    auto& tint = camera.sceneObject().addComponent<Tint>();
    tint.material->setColor({0.5f, 0.5f, 0.5f, 1});

    EXPECT_THAT(Window::capture().at(20, 80), IsRgb(128, 0, 0));
    EXPECT_THAT(Window::capture().at(80, 20), IsRgb(0, 255, 0));
    tint.setEnabled(false);
    EXPECT_THAT(Window::capture().at(20, 80), IsRgb(255, 0, 0));
}

TEST_F(Picture, ABatchIsCutAtItsClip) {
    struct Panel final : Drawable {
        void OnDraw(const Camera&, std::vector<Batch>&) override {}
        void OnDrawOnScreen(std::vector<Batch>& batches) override {
            // Scaled by 200, the quad reaches well beyond the screen, so the clip alone limits the
            // ink. The clip is given in the quad's own units and scaled likewise: 0.05 becomes 10,
            // 0.1 becomes 20, 0.15 becomes 30 and 0.2 becomes 40.
            batches.push_back(Batch::of(*Mesh::primitive("quad"), 0, nullptr, Matrix4(glm::mat3(200))));
            batches.back().clip = Rect{0.05f, 0.1f, 0.15f, 0.2f};
        }
    };
    add<Panel>(kZero);
    const Bitmap picture = Window::capture();
    EXPECT_EQ(inkIn(picture, {10, 20, 30, 40}), 30 * 40);
    EXPECT_EQ(inkIn(picture, {0, 0, 100, 100}), 30 * 40);
}

TEST_F(Picture, TextParticlesLinesAndLabelsLeaveInkInTheirPlaces) {
    auto& text = add<TextMesh>({25, 25, 0});
    // The byte FF can't occur in UTF-8. It must neither stop the drawing nor put ink outside the
    // text's place.
    text.text = "球\xFF";
    text.size = 20;
    auto& sparks = add<ParticleSystem>({75, 25, 0});
    sparks.startSize = sparks.endSize = 10;
    DebugDraw::setVisible(true);
    // A height of 75.5 is the middle of pixel row 75, so the line fills one row. It lasts 1
    // second: still there after the first half second, gone after the next full one.
    DebugDraw::line({55, 75.5f, 0}, {95, 75.5f, 0}, kGreen, 1);
    runSeconds(0.5);
    // The label comes after the frames have run, since it has to be asked for anew in each frame.
    // Its rectangle counts from the top, so its ink is sought from row 100 - 45 = 55 upwards.
    Overlay::label({0, 0, 45, 45}, std::string(200, 'M'));

    const Bitmap picture = Window::capture();
    std::int64_t total = 0;
    for (const PixelRect place : {PixelRect{5, 10, 40, 30}, {65, 15, 20, 20}, {55, 75, 41, 1}, {0, 55, 45, 45}}) {
        EXPECT_GT(inkIn(picture, place), 30) << place.x << ", " << place.y;
        total += inkIn(picture, place);
    }
    // The places don't overlap, so an equal total proves that nothing was drawn outside them.
    EXPECT_EQ(inkIn(picture, {0, 0, 100, 100}), total);

    runSeconds(1);
    EXPECT_EQ(inkIn(Window::capture(), {0, 50, 100, 50}), 0);
}

TEST_F(Picture, AMissingOrBrokenShaderIsMagentaAndReportedOnce) {
    const LogCapture log;
    Shader::add("#pragma name Broken\nvoid main() { nonsense; }");
    addBox({25, 50, 0}, kRed, "Absent");
    addBox({75, 50, 0}, kRed, "Broken");

    // Each of the two captures draws both boxes, yet the log may hold just one error for each
    // shader. Magenta also shows that the red of the material is not used.
    EXPECT_THAT(Window::capture().at(25, 50), IsRgb(255, 0, 255));
    EXPECT_THAT(Window::capture().at(75, 50), IsRgb(255, 0, 255));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Absent"), HasSubstr("nonsense")));
}

TEST_F(Picture, AScreenshotNeedsNoDisplayButAWindowSaysThatItDoes) {
    // Without these variables SDL finds no display to open a window on. Pictures must work before
    // and after the failed attempt.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    addBox({20, 80, 0}, kRed);
    Window::capture();
    EXPECT_THAT(errorOf([] { Window::open("Test"); }), HasSubstr("--headless"));

    const TempFolder folder;
    Window::saveScreenshot(folder / "shot.png");
    EXPECT_THAT(Bitmap::decode(Files::read(folder / "shot.png")).at(20, 80), IsRgb(255, 0, 0));
}

TEST(Window, MinimisingPausesAndClosingQuits) {
    // The offscreen driver lets SDL open a window without a display. Minimising pauses the
    // application only because running in the background is switched off.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Application::wishes().runInBackground = false;
    Window::open("Test");
    // SDL_Event is a union whose members all begin with the type, so filling in the one member is
    // enough. A frame must run before the event takes effect, even during the pause, or restoring
    // would go unnoticed.
    const auto send = [](SDL_Event event) {
        SDL_PushEvent(&event);
        runFrames();
    };

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(Application::isPaused());
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(Application::isPaused());
    send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::isQuitting());
}

}  // namespace
}  // namespace Engine
