#pragma once

#include <array>
#include <optional>
#include <string>

#include "match/hud/hud_items.h"

namespace Tarvik {

/// Runs along the inside of a frame on the screen and points at the current player whenever he is outside it.
class PlayerArrow {
public:
    /// The frame is as wide as `area`, and reaches from `bottom` to `top` in its coordinates.
    void set(RectTransform& arrow, RectTransform& area, float top, float bottom, const std::string& name);
    bool isSet() const { return static_cast<bool>(arrow_); }

    void update(const SoccerPitch& pitch) const;
    void hide() const { setShown(arrow_.get(), false); }

private:
    /// Degrees from straight up, counter-clockwise; both ends are included.
    struct AngleRange {
        float min = 0, max = 0;

        bool contains(float angle) const { return angle >= min && angle <= max; }
    };

    /// One edge of the frame, and the directions from the centre in which it lies.
    struct WireRange {
        Vector2 start, finish;
        AngleRange angleRange1, angleRange2;

        bool Contains(float angle) const { return angleRange1.contains(angle) || angleRange2.contains(angle); }
        std::optional<Vector2> Intersect(float angle, Vector2 inStart, Vector2 inFinish) const;
        std::optional<Vector2> Intersect(Vector2 inStart, Vector2 inFinish) const;
    };

    void pointAt(Vector2 target) const;

    Ref<RectTransform> area_, arrow_;
    Ref<Transform> name_;
    Rect frame_;
    float halfLength_ = 0;
    std::array<WireRange, 4> wires_;
};

}  // namespace Tarvik
