/// Looks at what was drawn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "engine/graphics/bitmap.h"

namespace Engine {

inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

}  // namespace Engine

namespace Testing {

/// Drivers round a little differently.
inline bool isNear(Engine::Color32 pixel, int r, int g, int b) {
    return std::max({std::abs(pixel.r - r), std::abs(pixel.g - g), std::abs(pixel.b - b)}) <= 3;
}

MATCHER_P3(IsRgb, r, g, b, "") {
    return isNear(arg, r, g, b);
}

/// The picture as a baseline JPEG of middling quality.
std::string jpegOf(const Engine::Bitmap& picture);

/// How many pixels of the block are not black.
inline std::int64_t inkIn(const Engine::Bitmap& picture, Engine::PixelRect block) {
    const Engine::Bitmap part = picture.crop(block);
    return std::ranges::count_if(part.pixels(), [](Engine::Color32 pixel) { return !isNear(pixel, 0, 0, 0); });
}

}  // namespace Testing
