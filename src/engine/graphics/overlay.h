/// The immediate-mode overlay: labels and buttons over everything else, asked for anew in every frame, from
/// `OnFrame` or `OnLateFrame`. Its rectangles are screen pixels from the top-left corner.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Engine {

struct OverlayStyle {
    std::int32_t fontSize = 14;
    Color color{1, 1, 1, 1};
};

namespace Overlay {

/// Starts at the rectangle's top-left corner, wraps at its width and is cut off at its bottom.
void label(Rect rect, std::string_view text, const OverlayStyle& style = {});
/// True in the frame in which a finger that came down inside is lifted inside.
bool button(Rect rect, std::string_view caption);

struct Item {
    Rect rect;
    std::string text;
    OverlayStyle style;
    bool isButton = false;
};

/// What this frame shows, from back to front; items wholly off the screen are left out.
std::span<const Item> items();

}  // namespace Overlay
}  // namespace Engine
