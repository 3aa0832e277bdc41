#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/color32.h"

namespace Engine {

/// A block of whole pixels, counted from the bottom-left corner.
struct PixelRect {
    std::int32_t x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory: 8-bit RGBA, row 0 at the bottom.
class Bitmap {
public:
    static constexpr std::int32_t kMaxSide = 8192;

    Bitmap() = default;
    Bitmap(std::int32_t width, std::int32_t height, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file's bytes; a damaged one is an error.
    static Bitmap decode(std::string_view bytes);
    std::string encodePng() const;

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    Color32& at(std::int32_t x, std::int32_t y) { return pixels_[indexOf(x, y)]; }
    Color32 at(std::int32_t x, std::int32_t y) const { return pixels_[indexOf(x, y)]; }
    std::span<Color32> pixels() { return pixels_; }
    std::span<const Color32> pixels() const { return pixels_; }

    Bitmap crop(PixelRect block) const;
    void paste(const Bitmap& source, std::int32_t x, std::int32_t y);

private:
    std::size_t indexOf(std::int32_t x, std::int32_t y) const;
    void requireInside(PixelRect block) const;
    void flipRows();

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace Engine
