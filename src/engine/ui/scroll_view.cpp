/*
 * Moves a content rectangle inside a viewport by drag, wheel or given position, and lets it glide
 * on after a release. Each way measures the present travel with `travelOf`, works out a step in
 * the viewport's units and hands it to `shiftContent`, which writes the content's position. Drags
 * are summed over a frame, and `OnLateFrame` turns the sum into the speed of the glide.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/graphics/camera.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

constexpr float kRestingSpeed = 5.0f;     // units a second
constexpr float kSpeedFollowing = 15.0f;  // per second: how quickly the fling's speed takes on the finger's
constexpr float kSlack = 0.01f;           // units; a smaller difference is rounding

/// Where the content's bottom-left corner is in the viewport, and where it may be.
struct Travel {
    Vector2 now;
    Vector2 lowest;
    Vector2 highest;
};

/// Content that fits has one place, which its pivot decides.
Travel travelOf(const RectTransform& content, const RectTransform& view) {
    // Pending layout changes are settled first, so that the sizes measured below are current.
    Layout::rebuildDirty();
    const Rect bounds = content.boundsIn(view), window = view.rect();
    const Vector2 spare = glm::max(window.size() - bounds.size(), 0.0f);
    const Vector2 excess = glm::max(bounds.size() - window.size(), 0.0f);
    // Content 300 wide in a window from 0 to 100 has an excess of 200, so its left edge may lie
    // from -200 to 0. Content 60 wide with its pivot at 1 has 40 to spare and one place, at 40.
    const Vector2 highest = window.min() + spare * content.pivot();
    return {bounds.min(), highest - excess, highest};
}

}  // namespace

Vector2 ScrollView::normalizedPosition() const {
    if (!content) return {0.0f, 0.0f};
    const auto [now, lowest, highest] = travelOf(*content, view());
    const Vector2 length = highest - lowest;
    return {length.x > kSlack ? (highest.x - now.x) / length.x : 0.0f,
            length.y > kSlack ? (highest.y - now.y) / length.y : 0.0f};
}

void ScrollView::setNormalizedPosition(Vector2 position) {
    scrollTo(Axis::Horizontal, position.x);
    scrollTo(Axis::Vertical, position.y);
}

void ScrollView::scrollTo(Axis axis, float position) {
    if (!content || std::isnan(position)) return;
    const auto [now, lowest, highest] = travelOf(*content, view());
    Vector2 step{0.0f, 0.0f};
    along(step, axis) = along(interpolate(highest, lowest, position) - now, axis);
    along(velocity_, axis) = 0.0f;
    shiftContent(step);
}

Vector2 ScrollView::move(Vector2 step) {
    if (!content) return {0.0f, 0.0f};
    const auto [now, lowest, highest] = travelOf(*content, view());
    const Vector2 allowed = (glm::clamp(now + step, lowest, highest) - now) * Vector2(horizontal, vertical);
    // `OnLateFrame` comes here at rest too, and the threshold keeps rounding from rewriting the
    // position each frame.
    if (length(allowed) > kSlack) shiftContent(allowed);
    return allowed;
}

void ScrollView::shiftContent(Vector2 step) {
    const RectTransform& window = view();
    // With a viewport scale of 2 and a parent scale of 1, a step of 10 becomes 20. A parent scale
    // of 0 gives no finite shift, and the position is left alone.
    const Vector3 toParent = window.scale() / (content->parent() ? content->parent()->scale() : kOne);
    const Vector2 shift = step * Vector2(toParent);
    if (std::isfinite(shift.x + shift.y)) content->setAnchoredPosition(content->anchoredPosition() + shift);
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    velocity_ = {0.0f, 0.0f};
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    velocity_ = {0.0f, 0.0f};
    dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto from = view().screenToLocal(event.position - event.delta, event.pressCamera.get());
    const auto to = view().screenToLocal(event.position, event.pressCamera.get());
    // Counts what the edges allowed, not what the finger did, so pulling against an edge builds up
    // no speed.
    if (dragging_ && from && to) draggedThisFrame_ += move(*to - *from);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // A plain wheel also serves a view that only scrolls sideways.
    const Vector2 notches = event.scrollDelta;
    velocity_ = {0.0f, 0.0f};
    move(Vector2(vertical ? -notches.x : notches.y - notches.x, -notches.y) * wheelStep);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::realDelta();
    const Vector2 dragged = std::exchange(draggedThisFrame_, {0.0f, 0.0f});
    if (seconds <= 0.0f) return;
    if (dragging_) {
        // At 60 frames a second the weight is 0.25. Frames without movement pull the speed down,
        // so a finger that rests before its release hardly flings.
        velocity_ = interpolate(velocity_, dragged / seconds, kSpeedFollowing * seconds);
        return;
    }
    // The power makes the loss independent of the frame rate: with 0.1, half a second leaves about
    // 0.32 of the speed.
    velocity_ *= std::pow(clamp01(glide), seconds);
    if (length(velocity_) < kRestingSpeed) velocity_ = {0.0f, 0.0f};

    // Even at rest the content is brought back inside, since it may have shrunk.
    const Vector2 step = velocity_ * seconds;
    // An axis whose step was cut short by an edge loses its speed, while the other glides on.
    velocity_ *= Vector2(glm::lessThan(glm::abs(move(step) - step), Vector2(kSlack)));
}

void ScrollView::OnDisable() {
    velocity_ = {0.0f, 0.0f};
    dragging_ = false;
}

}  // namespace Engine
