#include "engine/ui/rect_transform.h"

#include <limits>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine {

RectTransform& RectTransform::of(SceneObject& object) {
    RectTransform* rect = from(&object.transform());
    return rect ? *rect : object.addComponent<RectTransform>();
}

void RectTransform::setSize(Vector2 size) {
    setSizeDelta(size - parentArea().size() * (anchorMax_ - anchorMin_));
}

void RectTransform::setSizeAlong(Axis axis, float size) {
    Vector2 delta = sizeDelta_;
    along(delta, axis) = size - along(parentArea().size() * (anchorMax_ - anchorMin_), axis);
    setSizeDelta(delta);
}

void RectTransform::setLocalPosition(const Vector3& position) {
    // The first position is that of the plain transform being replaced. It counts from the anchors, so that a new
    // object starts in the middle of its parent wherever the parent's pivot is.
    const bool isFirst = !std::exchange(placed_, true);
    anchoredPosition_ = Vector2(position) - (isFirst ? Vector2(0.0f) : anchorPoint(parentArea()));
    Transform::setLocalPosition(position);
    refresh();
}

std::optional<Vector2> RectTransform::screenToLocal(Vector2 screenPoint, const Camera* camera) const {
    if (const Canvas* canvas = Canvas::above(*this))
        return Vector2(inverseTransformPoint(canvas->screenToWorld(screenPoint)));
    if (!camera) return Vector2(inverseTransformPoint({screenPoint, position().z}));

    const Vector3 near = camera->screenToWorldPoint({screenPoint, camera->nearClip});
    const Vector3 sight = camera->screenToWorldPoint({screenPoint, camera->farClip}) - near;
    const float part = dot(position() - near, forward()) / dot(sight, forward());
    if (!std::isfinite(part) || part < 0.0f) return std::nullopt;
    return Vector2(inverseTransformPoint(near + sight * part));
}

bool RectTransform::containsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> local = screenToLocal(screenPoint, camera);
    return local && containsWorldPoint(transformPoint({*local, 0.0f}));
}

bool RectTransform::containsWorldPoint(const Vector3& point) const {
    return scale().x != 0.0f && scale().y != 0.0f && rect().contains(inverseTransformPoint(point));
}

Rect RectTransform::boundsIn(const Transform& space) const {
    Vector2 low(std::numeric_limits<float>::max()), high = -low;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 point = space.inverseTransformPoint(transformPoint({(corner - pivot_) * size_, 0.0f}));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void RectTransform::OnCreate() {
    refresh();
}

void RectTransform::OnEnable() {
    lastParent_ = parent();
    Layout::markDirty(*this);
}

void RectTransform::OnDisable() {
    Canvas::markStructureDirty();
    if (parent()) Layout::markDirty(*parent());
}

void RectTransform::OnHierarchyChanged() {
    refresh();
    Canvas::markStructureDirty();
    if (const Ref<Transform> former = std::exchange(lastParent_, parent())) Layout::markDirty(*former);
    Layout::markDirty(*this);
}

Rect RectTransform::parentArea() const {
    const RectTransform* above = parentRect();
    return above ? above->rect() : Rect{};
}

Vector2 RectTransform::anchorPoint(const Rect& area) const {
    return area.min() + area.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::change(Vector2& value, Vector2 to) {
    if (std::exchange(value, to) != to) refresh();
}

void RectTransform::setOffsets(Vector2 min, Vector2 max) {
    sizeDelta_ = max - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    refresh();
}

void RectTransform::refresh() {
    const Rect area = parentArea();
    size_ = area.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Vector3 place{anchorPoint(area) + anchoredPosition_, localPosition().z};
    if (place != localPosition()) Transform::setLocalPosition(place);

    if (std::exchange(publishedRect_, rect()) == rect()) return;
    for (Transform* child : children())
        if (RectTransform* below = from(child)) below->refresh();
    Layout::markDirty(*this);
}

}  // namespace Engine
