/// Automatic sizes and places. Sources say how large their content is; controllers size and place rectangles by that.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/ui/alignment.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// A component that knows how much room its object needs. Heights are asked for once the widths are settled.
class LayoutSource {
public:
    virtual std::optional<float> minimumSize(Axis /*axis*/) { return std::nullopt; }
    virtual std::optional<float> preferredSize(Axis axis) = 0;

protected:
    ~LayoutSource() = default;
};

/// A component that sizes its own rectangle or places its children.
class LayoutController : public UiComponent {
public:
    virtual void fitSelf(Axis /*axis*/) {}
    virtual void placeChildren(Axis /*axis*/) {}

    void OnEnable() override;

protected:
    template <class T>
    void change(T& value, const T& to);
};

namespace Layout {

/// By a `LayoutSize` on the object, or else the largest that its other active sources give; 0 when none has an answer.
float minimumSize(const RectTransform& rect, Axis axis);
/// Never below the minimum.
float preferredSize(const RectTransform& rect, Axis axis);

/// The layouts that depend on this rectangle run before the frame is drawn.
void markDirty(Transform& rect);
/// Lays out the rectangle and everything below it at once.
void rebuildNow(RectTransform& rect);
void rebuildDirty();

}  // namespace Layout

template <class T>
void LayoutController::change(T& value, const T& to) {
    value = to;
    Layout::markDirty(transform());
}

/// Sizes that take the place of what the object's content asks for. A negative one leaves it to the content.
class LayoutSize final : public UiComponent {
public:
    Vector2 minimum() const { return minimum_; }
    Vector2 preferred() const { return preferred_; }
    void setMinimum(Vector2 size);
    void setPreferred(Vector2 size);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<LayoutSize>& fields);

private:
    Vector2 minimum_{-1.0f, -1.0f};
    Vector2 preferred_{-1.0f, -1.0f};
};

enum class FitMode : std::int32_t { Unconstrained = 0, MinimumSize = 1, PreferredSize = 2 };

/// Gives its rectangle the size of its content.
class ContentSizeFitter final : public LayoutController {
public:
    FitMode horizontalFit() const { return horizontalFit_; }
    FitMode verticalFit() const { return verticalFit_; }
    FitMode fit(Axis axis) const { return axis == Axis::Horizontal ? horizontalFit_ : verticalFit_; }
    void setHorizontalFit(FitMode mode) { change(horizontalFit_, mode); }
    void setVerticalFit(FitMode mode) { change(verticalFit_, mode); }

    void fitSelf(Axis axis) override;

    static void Describe(Fields<ContentSizeFitter>& fields);

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

/// Lines up its active children in a column, from the top, or in a row, from the left. A child takes its preferred
/// size, and keeps the size it has when nothing on it prefers one.
class StackLayout final : public LayoutController, public LayoutSource {
public:
    Axis axis() const { return axis_; }
    float spacing() const { return spacing_; }
    /// Left, bottom, right and top.
    Vector4 padding() const { return padding_; }
    Alignment alignment() const { return alignment_; }
    /// The children share the whole width, or the whole height, whatever they prefer.
    bool fillWidth() const { return fillWidth_; }
    bool fillHeight() const { return fillHeight_; }
    void setAxis(Axis axis) { change(axis_, axis); }
    void setSpacing(float spacing) { change(spacing_, spacing); }
    void setPadding(Vector4 padding) { change(padding_, padding); }
    void setAlignment(Alignment alignment) { change(alignment_, alignment); }
    void setFillWidth(bool fill) { change(fillWidth_, fill); }
    void setFillHeight(bool fill) { change(fillHeight_, fill); }

    std::optional<float> minimumSize(Axis axis) override;
    std::optional<float> preferredSize(Axis axis) override;
    void placeChildren(Axis axis) override;

    static void Describe(Fields<StackLayout>& fields);

private:
    float measure(Axis axis, float (*sizeOf)(const RectTransform&, Axis)) const;

    Axis axis_ = Axis::Vertical;
    float spacing_ = 0.0f;
    Vector4 padding_{0.0f, 0.0f, 0.0f, 0.0f};
    Alignment alignment_ = Alignment::UpperLeft;
    bool fillWidth_ = false;
    bool fillHeight_ = false;
};

}  // namespace Engine
