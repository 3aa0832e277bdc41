/*
 * Turns a press or drag into a number in a range and shows it through the anchors of a fill and a
 * handle. Changes of the value, the limits and the rounding all go through `setValue`, which holds
 * the number, places the parts and raises the event last, so that listeners find everything up to
 * date.
 */
#include "engine/ui/slider.h"

#include <cmath>
#include <utility>

#include "engine/graphics/camera.h"

namespace Engine {

void Slider::setValue(float value) {
    // In this form a range that is upside down, or a value that is no number, still gives a number.
    const float held = std::fmin(std::fmax(wholeNumbers_ ? std::round(value) : value, minValue_), maxValue_);
    const bool changed = std::exchange(value_, held) != held;
    // Needed even when the value stays, since its share of the range may differ: 5 is half of 0 to
    // 10 but a quarter of 0 to 20.
    showValue();
    if (changed) onValueChanged.raise(held);
}

void Slider::setMinValue(float value) {
    minValue_ = value;
    setValue(value_);
}

void Slider::setMaxValue(float value) {
    maxValue_ = value;
    setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    setValue(value_);
}

void Slider::setFill(const Ref<RectTransform>& fill) {
    fill_ = fill;
    showValue();
}

void Slider::setHandle(const Ref<RectTransform>& handle) {
    handle_ = handle;
    showValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable()) return;
    const RectTransform* part = handle_ ? handle_.get() : fill_.get();
    // The anchors are fractions of the part's parent, so the pointer is measured in that same
    // rectangle.
    const RectTransform& track = part && part->parentRect() ? *part->parentRect() : rectTransform();
    const std::optional<Vector2> point = track.screenToLocal(event.position, event.pressCamera.get());
    // In a track 200 wide whose left edge is at -100, a point at 50 is three quarters along.
    // `setValue` holds points beyond the ends.
    if (point && track.size().x > 0.0f)
        setValue(interpolate(minValue_, maxValue_, (point->x - track.rect().x) / track.size().x));
}

void Slider::OnEnable() {
    Control::OnEnable();
    setValue(value_);
}

void Slider::showValue() {
    const float part = maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
    const auto span = [](RectTransform& rect, float from, float to) {
        rect.setAnchorMin({from, rect.anchorMin().y});
        rect.setAnchorMax({to, rect.anchorMax().y});
    };
    if (fill_) span(*fill_, 0.0f, part);
    if (handle_) span(*handle_, part, part);
}

}  // namespace Engine
