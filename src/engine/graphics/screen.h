/// The size of the picture, which is the same with and without a window.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

enum class ScreenOrientation : std::int32_t {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

namespace Screen {

/// In pixels; 540 by 960 until set, and again after `World::shutdown`.
std::int32_t width();
std::int32_t height();
Vector2 size();
/// An open window follows at its next frame.
void setSize(std::int32_t width, std::int32_t height);

ScreenOrientation orientation();
/// Swaps width and height when the screen lies the other way.
void setOrientation(ScreenOrientation orientation);

}  // namespace Screen
}  // namespace Engine
