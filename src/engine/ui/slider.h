#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace Engine {

/// A number along a track, from left to right. One that is not interactable is a progress bar.
class Slider final : public Control, public DragHandler {
public:
    float value() const { return value_; }
    /// Held to the range, and rounded for whole numbers.
    void setValue(float value);
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void setMinValue(float value);
    void setMaxValue(float value);
    void setWholeNumbers(bool whole);

    /// The fill spans its parent from the left up to the value, and the handle stands there in its own parent.
    /// The slider sets their horizontal anchors. Either may be missing.
    const Ref<RectTransform>& fill() const { return fill_; }
    const Ref<RectTransform>& handle() const { return handle_; }
    void setFill(const Ref<RectTransform>& fill);
    void setHandle(const Ref<RectTransform>& handle);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEnable() override;

    static void Describe(Fields<Slider>& fields);

private:
    void showValue();

    float value_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

}  // namespace Engine
