/// The transform of everything in the UI: a rectangle hung on its parent's rectangle.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/transform.h"

namespace Engine {

class Camera;

enum class Axis : std::int32_t { Horizontal = 0, Vertical = 1 };

inline float& along(Vector2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float along(const Vector2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The anchors are two fractions of the parent's rectangle. The rectangle is as large as the span between them plus
/// `sizeDelta`, and its pivot lies `anchoredPosition` away from the matching point of that span.
class RectTransform final : public Transform {
public:
    /// The object's rectangle; a plain transform is replaced by one, 100 by 100.
    static RectTransform& of(SceneObject& object);
    /// Null for null and for a plain transform.
    static RectTransform* from(Transform* transform) { return dynamic_cast<RectTransform*>(transform); }

    /// In local coordinates, whose origin is the pivot.
    Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    Vector2 size() const { return size_; }
    /// Changes `sizeDelta` so that the rectangle has this size under its present anchors.
    void setSize(Vector2 size);
    void setSizeAlong(Axis axis, float size);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vector2 anchor) { change(anchorMin_, anchor); }
    void setAnchorMax(Vector2 anchor) { change(anchorMax_, anchor); }
    void setPivot(Vector2 pivot) { change(pivot_, pivot); }
    void setAnchoredPosition(Vector2 position) { change(anchoredPosition_, position); }
    void setSizeDelta(Vector2 size) { change(sizeDelta_, size); }

    /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one.
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return offsetMin() + sizeDelta_; }
    void setOffsetMin(Vector2 offset) { setOffsets(offset, offsetMax()); }
    void setOffsetMax(Vector2 offset) { setOffsets(offsetMin(), offset); }

    void setLocalPosition(const Vector3& position) override;

    /// Null when the parent is missing or has a plain transform; the anchors then meet at the parent's origin.
    RectTransform* parentRect() const { return from(parent()); }

    /// The point of the rectangle's plane that shows at a screen point. Under a canvas, the canvas decides how it is
    /// seen and `camera` is not needed; elsewhere no camera means that world units are screen pixels.
    /// Nothing when the line of sight misses the plane.
    std::optional<Vector2> screenToLocal(Vector2 screenPoint, const Camera* camera = nullptr) const;
    bool containsScreenPoint(Vector2 screenPoint, const Camera* camera = nullptr) const;
    /// Seen straight on: how far the point lies before or behind the rectangle does not count.
    bool containsWorldPoint(const Vector3& point) const;

    /// The upright box around the rectangle, in another transform's local coordinates.
    Rect boundsIn(const Transform& space) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    static void Describe(Fields<RectTransform>& fields);

private:
    Rect parentArea() const;
    Vector2 anchorPoint(const Rect& area) const;
    void change(Vector2& value, Vector2 to);
    void setOffsets(Vector2 min, Vector2 max);
    void refresh();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 size_{100.0f, 100.0f};
    Rect publishedRect_;  // what the children were last placed in
    Ref<Transform> lastParent_;
    bool placed_ = false;
};

/// The base of the components that need their object to have a rectangle; it gets one when they are created.
class UiComponent : public Component {
public:
    RectTransform& rectTransform() const { return RectTransform::of(sceneObject()); }

    void OnCreate() override { rectTransform(); }
};

}  // namespace Engine
