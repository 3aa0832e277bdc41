/*
 * Holds wall segments in a growing list, filled at construction or one at a time, and hands them
 * out by index or in a range-for loop.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "behaviour/geometry/line.h"
#include "engine/core/error.h"

namespace Tarvik {

/// The walls round the pitch, in the order they were added.
class Boundary {
public:
    Boundary() = default;
    explicit Boundary(std::span<const Line3> walls) : walls_(walls.begin(), walls.end()) {}

    // May move the stored walls, so iterators taken earlier may not survive it.
    void AddBorder(const Line3& wall) { walls_.push_back(wall); }
    std::int32_t BorderCount() const { return static_cast<std::int32_t>(walls_.size()); }

    const Line3& GetBorder(std::int32_t index) const { return elementAt(walls_, index, "border"); }

    auto begin() const { return walls_.begin(); }
    auto end() const { return walls_.end(); }

private:
    std::vector<Line3> walls_;
};

}  // namespace Tarvik
