/// The nine places of something inside a rectangle.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

enum class Alignment : std::int32_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The place as fractions of the rectangle, from its bottom-left corner.
inline Vector2 pivotOf(Alignment alignment) {
    const auto index = static_cast<std::int32_t>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

inline Vector2 pointOf(const Rect& rect, Alignment alignment) {
    return rect.min() + rect.size() * pivotOf(alignment);
}

}  // namespace Engine
