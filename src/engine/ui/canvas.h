/// The root of a screen, and the components that stand beside it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/drawable.h"

namespace Engine {

class Camera;
class CanvasPicture;
class Graphic;

enum class RenderMode : std::int32_t {
    ScreenOverlay = 0,  // over everything the cameras draw
    ScreenCamera = 1,   // in front of a camera, whose culling mask must hold the canvas's layer
};

/// Covers the screen and draws the graphics below it, parents first, in as few batches as it can. Its size and place
/// are not the author's to set. A canvas below another is only a part of the outer one.
class Canvas final : public Drawable {
public:
    Canvas();
    ~Canvas() override;

    /// The outermost canvas on or above a transform, or null.
    static Canvas* above(const Transform& transform);
    /// The active outermost canvases, the one drawn last first.
    static std::vector<Canvas*> frontToBack();
    /// Settles layouts and meshes now, as every frame does before it is drawn.
    static void updateAll();

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    /// Without one, a `ScreenCamera` canvas is an overlay.
    const Ref<Camera>& camera() const { return camera_; }
    void setCamera(const Ref<Camera>& camera);
    /// The camera that draws the canvas; null for an overlay.
    Camera* viewCamera() const;

    float planeDistance = 100.0f;
    /// Bits for the vertex data that shaders want beyond position, colour and `uv0`. All of it is always sent.
    std::int32_t additionalShaderChannels = 0;

    /// Screen pixels to one unit of the canvas; the scaler decides it, and without one it is 1.
    float scaleFactor() const { return scaleFactor_; }
    /// A sprite with this many pixels per unit shows one pixel to a unit of the canvas.
    float referencePixelsPerUnit() const;

    Vector3 screenToWorld(Vector2 screenPoint) const;
    Vector2 worldToScreen(const Vector3& point) const;

    /// Takes the size and place that the screen, the scaler and the camera give it now.
    void fitScreen();
    /// Something was added, removed, shown, hidden or reordered in the UI; the version differs after every such notice.
    static void markStructureDirty();
    static std::uint32_t structureVersion();

    /// The topmost graphic that takes a press at this screen point, or null.
    Graphic* graphicAt(Vector2 screenPoint);
    /// The draw calls, in the canvas's local coordinates. They are put together only when asked for after a change.
    const std::vector<Batch>& batches();

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    void OnDraw(const Camera& camera, std::vector<Batch>& batches) override;
    void OnDrawOnScreen(std::vector<Batch>& batches) override;

    static void Describe(Fields<Canvas>& fields);

private:
    bool isOutermost() const { return above(transform()) == this; }
    Vector2 pixelSize() const;
    void appendBatches(std::vector<Batch>& batches);

    RenderMode renderMode_ = RenderMode::ScreenOverlay;
    Ref<Camera> camera_;
    float scaleFactor_ = 1.0f;
    std::unique_ptr<CanvasPicture> picture_;
};

enum class ScaleMode : std::int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

/// Lets a canvas that was laid out for one resolution fill any screen.
class CanvasScaler final : public Component {
public:
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;  // 0 keeps the reference width, 1 the reference height
    float referencePixelsPerUnit = 100.0f;

    float scaleFor(Vector2 screenSize) const;

    void OnEnable() override;

    static void Describe(Fields<CanvasScaler>& fields);
};

/// Only a canvas that has one of these, enabled, takes presses.
class GraphicRaycaster final : public Component {};

}  // namespace Engine
