#pragma once

#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Lets drags and the wheel move its content inside its viewport, as far as the content's edges. A `RectClip` on the
/// viewport hides what sticks out. Disabled, it takes no input, but its positions can still be set.
class ScrollView final : public UiComponent, public PressHandler, public DragHandler, public ScrollHandler {
public:
    Ref<RectTransform> content;
    /// The scroll view's own rectangle when none is set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    /// The part of its speed that flung content keeps after a second; 0 stops it at the release.
    float glide = 0.1f;
    float wheelStep = 80.0f;  // units a notch

    /// From 0, with the content's left or bottom end in view, to 1. It is 0 where the content fits the viewport.
    Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    /// These stop a glide.
    void setNormalizedPosition(Vector2 position);
    void setHorizontalNormalizedPosition(float position) { scrollTo(Axis::Horizontal, position); }
    void setVerticalNormalizedPosition(float position) { scrollTo(Axis::Vertical, position); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

    static void Describe(Fields<ScrollView>& fields);

private:
    RectTransform& view() const { return viewport ? *viewport : rectTransform(); }
    void scrollTo(Axis axis, float position);
    /// Moves the content by as much of a step, in the viewport's units, as its edges allow, and returns that.
    Vector2 move(Vector2 step);
    void shiftContent(Vector2 step);

    Vector2 velocity_{0.0f, 0.0f};
    Vector2 draggedThisFrame_{0.0f, 0.0f};
    bool dragging_ = false;
};

}  // namespace Engine
