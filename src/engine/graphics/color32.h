#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// A colour as pixels and vertices store it: eight bits a channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

/// Channels outside 0 to 1 are clamped.
constexpr Color32 toColor32(Color color) {
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(value > 0 ? clamp01(value) * 255 + 0.5f : 0);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

constexpr Color toColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

}  // namespace Engine
