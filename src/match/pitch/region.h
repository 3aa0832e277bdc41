#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik {

/// How much of a region counts as inside: its middle half in each direction, or all of it.
enum class RegionModifier : std::int32_t { Halfsize, Normal };

/// A rectangle on the ground: a cell of the pitch's grid, or a whole area (id -1). Left to right is x, bottom to top z.
class Region {
public:
    Region() = default;
    /// Lies at the balance height of the live pitch.
    Region(float left, float top, float right, float bottom, std::int32_t id);
    Region(Vector3 center, float xExtent, float zExtent, std::int32_t id);

    std::int32_t id() const { return id_; }
    Vector3 center() const { return center_; }
    float top() const { return top_; }
    float bottom() const { return bottom_; }
    float left() const { return left_; }
    float right() const { return right_; }
    float width() const { return width_; }
    float height() const { return height_; }
    float length() const { return std::max(width_, height_); }
    float breadth() const { return std::min(width_, height_); }

    Vector3 leftBottom() const { return {left_, center_.y, bottom_}; }
    Vector3 rightBottom() const { return {right_, center_.y, bottom_}; }
    Vector3 rightTop() const { return {right_, center_.y, top_}; }
    Vector3 leftTop() const { return {left_, center_.y, top_}; }
    /// In order round the rectangle.
    std::array<Vector3, 4> corners() const { return {leftBottom(), rightBottom(), rightTop(), leftTop()}; }

    /// The edges are outside.
    bool Inside(Vector3 p, RegionModifier r) const;
    Vector3 RandomPosition() const;

private:
    std::int32_t id_ = 0;
    Vector3 center_;
    float top_ = 0, left_ = 0, right_ = 0, bottom_ = 0;
    float width_ = 0, height_ = 0;
};

}  // namespace Tarvik
