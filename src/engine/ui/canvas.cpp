/*
 * Fits outermost canvases to the screen or a camera's view, settles their layouts and meshes, and
 * hands their batches to the renderer. `updateAll`, joined to the layout phase of the frame, fits
 * every listed canvas and then repeats layout and mesh passes until nothing is rebuilt or the
 * passes run out. All canvases share one list of the outermost and one structure version; a change
 * in the hierarchy marks both, and each is caught up with when next asked for.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/graphics/active_components.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_picture.h"
#include "engine/ui/events.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

/// A rebuild may move the glyphs of texts that were built before it, or change a layout.
constexpr std::int32_t kMaxUpdatePasses = 4;
constexpr float kDefaultReferencePixelsPerUnit = 100.0f;

// State shared by all canvases. Shutdown replaces it whole, which also clears `joinedFrame`, so
// that the next canvas enabled joins the frame again.
struct Canvases {
    std::uint32_t structureVersion = 1;
    std::vector<Ref<Canvas>> outermost;  // in the order of the hierarchy
    bool listIsStale = true;
    bool joinedFrame = false;
};

Canvases& canvases() {
    static Canvases instance;
    return instance;
}

// The list is rebuilt only here. A canvas that changes while a caller walks the list merely sets
// the flag; the entries stay put until the next call.
const std::vector<Ref<Canvas>>& outermostCanvases() {
    Canvases& all = canvases();
    if (std::exchange(all.listIsStale, false)) {
        all.outermost.clear();
        for (Canvas* canvas : activeComponents<Canvas>())
            if (Canvas::above(canvas->transform()) == canvas) all.outermost.emplace_back(canvas);
    }
    return all.outermost;
}

void markCanvasesChanged() {
    canvases().listIsStale = true;
    Canvas::markStructureDirty();
}

// A disabled scaler counts as none, which gives scale 1 and the default pixels per unit.
const CanvasScaler* scalerOf(const Canvas& canvas) {
    const auto* scaler = canvas.sceneObject().findComponent<CanvasScaler>();
    return scaler && scaler->isEnabled() ? scaler : nullptr;
}

/// Leaves the transform untouched when it is there already, so that nothing below it counts as moved.
void placeInWorld(Transform& transform, const Vector3& position, const Quaternion& rotation, float scale) {
    const Transform* parent = transform.parent();
    const Vector3 localPosition = parent ? parent->inverseTransformPoint(position) : position;
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation off.
    const Quaternion localRotation = parent ? glm::conjugate(parent->rotation()) * rotation : rotation;
    // Divides out the parent's scale: a world scale of 1 below a parent of scale 2 becomes 0.5.
    // The lower bound keeps a parent of scale 0 from causing a division by zero.
    const Vector3 localScale = scale / (parent ? glm::max(glm::abs(parent->scale()), kTinyLength) : kOne);
    if (!nearlyEqual(transform.localPosition(), localPosition)) transform.setLocalPosition(localPosition);
    if (transform.localRotation() != localRotation) transform.setLocalRotation(localRotation);
    if (transform.localScale() != localScale) transform.setLocalScale(localScale);
}

}  // namespace

Canvas::Canvas() : picture_(std::make_unique<CanvasPicture>(*this)) {}

// Defined here because destroying the `unique_ptr` needs the complete `CanvasPicture`, which the
// header only declares.
Canvas::~Canvas() = default;

Canvas* Canvas::above(const Transform& transform) {
    Canvas* outermost = nullptr;
    // Climbs to the top without stopping at the first canvas, so the last one found, the
    // outermost, wins.
    for (const Transform* at = &transform; at; at = at->parent())
        if (auto* canvas = at->sceneObject().findComponent<Canvas>()) outermost = canvas;
    return outermost;
}

std::vector<Canvas*> Canvas::frontToBack() {
    std::vector<Canvas*> sorted;
    for (const auto& canvas : outermostCanvases()) sorted.push_back(canvas.get());
    // Sorts back to front, then reverses. Camera canvases come first in the sort (false before
    // true), so overlays end up in front. Next count camera depth, sorting layer and sorting
    // order, then distance: planes at 100 and 50 give -100 and -50, which puts the nearer one in
    // front. Among equals the later in the hierarchy is in front.
    std::ranges::stable_sort(sorted, {}, [](const Canvas* canvas) {
        const Camera* camera = canvas->viewCamera();
        return std::tuple(!camera, camera ? camera->depth : 0.0f, canvas->sortingLayerId(), canvas->sortingOrder,
                          camera ? -canvas->planeDistance : 0.0f);
    });
    std::ranges::reverse(sorted);
    return sorted;
}

void Canvas::updateAll() {
    const auto& all = outermostCanvases();
    for (const auto& canvas : all) canvas->fitScreen();

    bool rebuilt = true;
    for (std::int32_t pass = 0; rebuilt && pass < kMaxUpdatePasses; ++pass) {
        Layout::rebuildDirty();
        rebuilt = false;
        // `|=` does not short-circuit, so every canvas refreshes its meshes even after one has
        // reported a rebuild.
        for (const auto& canvas : all) rebuilt |= canvas->picture_->refreshMeshes();
    }
}

void Canvas::markStructureDirty() {
    ++canvases().structureVersion;
}

std::uint32_t Canvas::structureVersion() {
    return canvases().structureVersion;
}

void Canvas::setRenderMode(RenderMode mode) {
    renderMode_ = mode;
    fitScreen();
}

void Canvas::setCamera(const Ref<Camera>& camera) {
    camera_ = camera;
    fitScreen();
}

Camera* Canvas::viewCamera() const {
    return renderMode_ == RenderMode::ScreenCamera ? camera_.get() : nullptr;
}

float Canvas::referencePixelsPerUnit() const {
    const CanvasScaler* scaler = scalerOf(*this);
    return scaler ? scaler->referencePixelsPerUnit : kDefaultReferencePixelsPerUnit;
}

Vector2 Canvas::pixelSize() const {
    const Camera* camera = viewCamera();
    return camera ? camera->pixelSize() : Screen::size();
}

// The middle of the screen is the canvas's origin. At scale 2, a point 100 pixels right of the
// middle lies 50 units right of the origin. `worldToScreen` is the reverse.
Vector3 Canvas::screenToWorld(Vector2 screenPoint) const {
    return transform().transformPoint({(screenPoint - pixelSize() * 0.5f) / scaleFactor_, 0.0f});
}

Vector2 Canvas::worldToScreen(const Vector3& point) const {
    return Vector2(transform().inverseTransformPoint(point)) * scaleFactor_ + pixelSize() * 0.5f;
}

// Keeps this order: the scale decides the size, and the height decides the scale in front of a
// camera. An inactive or inner canvas is left as it is.
void Canvas::fitScreen() {
    if (!isActive() || !isOutermost()) return;
    const Vector2 pixels = pixelSize();
    const CanvasScaler* scaler = scalerOf(*this);
    scaleFactor_ = scaler ? scaler->scaleFor(pixels) : 1.0f;

    RectTransform& rect = RectTransform::of(sceneObject());
    rect.setPivot({0.5f, 0.5f});
    rect.setSize(pixels / scaleFactor_);

    const Camera* camera = viewCamera();
    // An overlay has one world unit to a pixel and its bottom-left corner at the world's origin.
    if (!camera) return placeInWorld(rect, {pixels * 0.5f, 0.0f}, kNoRotation, scaleFactor_);

    // Half the height the camera sees at the plane. With a field of view of 60 degrees and a
    // distance of 100 it is about 57.7, so a canvas 1920 units high gets a scale of about 0.06 and
    // just fills the view.
    const float halfHeight = camera->orthographic
                                 ? camera->orthographicSize
                                 : planeDistance * std::tan(camera->fieldOfView * 0.5f * kDegreesToRadians);
    const Transform& eye = camera->transform();
    placeInWorld(rect, eye.position() + eye.forward() * planeDistance, eye.rotation(),
                 2.0f * halfHeight / rect.size().y);
}

Graphic* Canvas::graphicAt(Vector2 screenPoint) {
    return picture_->graphicAt(screenPoint);
}

const std::vector<Batch>& Canvas::batches() {
    return picture_->batches();
}

void Canvas::OnEnable() {
    static bool forgetting = false;
    World::atShutdown(forgetting, [] { canvases() = Canvases{}; });
    World::join(Phase::Layout, canvases().joinedFrame, updateAll);
    EventSystem::start();
    RectTransform::of(sceneObject());
    markCanvasesChanged();
    fitScreen();
}

void Canvas::OnDisable() {
    markCanvasesChanged();
}

// A move can turn an outermost canvas into an inner one or back, so the list is marked before the
// canvas is fitted.
void Canvas::OnHierarchyChanged() {
    markCanvasesChanged();
    fitScreen();
}

// Only the canvas's own camera draws it. This and `OnDrawOnScreen` exclude each other, so a canvas
// is never drawn by both.
void Canvas::OnDraw(const Camera& camera, std::vector<Batch>& batches) {
    if (viewCamera() == &camera) appendBatches(batches);
}

void Canvas::OnDrawOnScreen(std::vector<Batch>& batches) {
    if (!viewCamera()) appendBatches(batches);
}

// An inner canvas adds nothing, as its graphics are already in the outermost one's picture.
void Canvas::appendBatches(std::vector<Batch>& to) {
    if (!isOutermost()) return;
    const std::vector<Batch>& own = batches();
    to.insert(to.end(), own.begin(), own.end());
}

float CanvasScaler::scaleFor(Vector2 screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return 1.0f;
    // A screen of 2160x1920 against 1080x1920 gives the ratios 2 and 1: the scale is 2 at match 0,
    // 1 at match 1 and about 1.41 at 0.5. The lower bound of 1 avoids a division by zero.
    const Vector2 ratio = screenSize / glm::max(referenceResolution, 1.0f);
    const float match = clamp01(matchWidthOrHeight);
    // The geometric mean: half the width at twice the height leaves the scale as it is.
    return std::pow(ratio.x, 1.0f - match) * std::pow(ratio.y, match);
}

// The canvas beside it may have been fitted before this scaler was enabled, so it is fitted again.
void CanvasScaler::OnEnable() {
    if (auto* canvas = sceneObject().findComponent<Canvas>()) canvas->fitScreen();
}

}  // namespace Engine
