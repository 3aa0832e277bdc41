#include "engine/graphics/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr int kChannels = 4;
static_assert(sizeof(Color32) == kChannels);

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::size_t kChunkHeaderSize = 8;  // its length and type
constexpr std::size_t kChecksumSize = 4;

// The most pixels that a file of each kind can hold for each of its bytes. Deflate expands at most 1032 times and a
// PNG spends at least one bit on a pixel; a JPEG spends at least one bit on each block of 8 by 8 pixels.
constexpr std::uint64_t kPngPixelsPerByte = 1032 * 8;
constexpr std::uint64_t kJpegPixelsPerByte = 8 * 64;

bool isPng(std::string_view bytes) {
    return bytes.starts_with(kPngSignature);
}

bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8");
}

std::uint32_t bigEndian32(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(0, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

/// The decoder believes a chunk's length, and allocates that much before it finds the bytes missing.
void requireWholeChunks(std::string_view png) {
    for (std::string_view rest = png.substr(kPngSignature.size()); !rest.empty();) {
        if (rest.size() < kChunkHeaderSize) throw Error("The PNG ends inside a chunk's header");
        const std::uint64_t length = bigEndian32(rest);
        const std::size_t after = rest.size() - kChunkHeaderSize;
        if (length + kChecksumSize > after)
            throw Error("A chunk of the PNG at byte {} claims {} bytes, but only {} follow", png.size() - rest.size(),
                        length, after);
        if (rest.substr(4, 4) == "IEND") return;
        rest.remove_prefix(kChunkHeaderSize + length + kChecksumSize);
    }
}

/// Even a picture of one colour takes some bytes, so a few cannot stand for a vast one.
void requireRoomFor(std::string_view bytes, int width, int height) {
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    if (pixels > bytes.size() * (isPng(bytes) ? kPngPixelsPerByte : kJpegPixelsPerByte))
        throw Error("A picture of {} bytes cannot hold {} by {} pixels", bytes.size(), width, height);
}

}  // namespace

Bitmap::Bitmap(std::int32_t width, std::int32_t height, Color32 fill) : width_(width), height_(height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
        throw Error("A picture cannot be {} by {} pixels", width, height);
    pixels_.assign(static_cast<std::size_t>(width * height), fill);
}

Bitmap Bitmap::decode(std::string_view bytes) {
    if (!(isPng(bytes) || isJpeg(bytes)) || bytes.size() > std::numeric_limits<std::int32_t>::max())
        throw Error("The picture is neither a PNG nor a JPEG");
    if (isPng(bytes)) requireWholeChunks(bytes);

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    int width = 0, height = 0;
    // The header is read first, so that a few bytes claiming a vast picture are refused before anything is allocated.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr)) throw Error("The picture's header is damaged");
    requireRoomFor(bytes, width, height);
    Bitmap bitmap(width, height);

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded || width != bitmap.width_ || height != bitmap.height_) throw Error("The picture is damaged");
    std::memcpy(static_cast<void*>(bitmap.pixels_.data()), decoded.get(), bitmap.pixels().size_bytes());
    bitmap.flipRows();
    return bitmap;
}

std::string Bitmap::encodePng() const {
    Bitmap topDown = *this;
    topDown.flipRows();

    std::string png;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (pixels_.empty() ||
        !stbi_write_png_to_func(append, &png, width_, height_, kChannels, topDown.pixels_.data(), width_ * kChannels))
        throw Error("A picture of {} by {} pixels cannot be written as a PNG", width_, height_);
    return png;
}

Bitmap Bitmap::crop(PixelRect block) const {
    requireInside(block);
    Bitmap part(block.width, block.height);
    for (std::int32_t row = 0; row < block.height; ++row)
        std::copy_n(pixels_.begin() + (block.y + row) * width_ + block.x, block.width,
                    part.pixels_.begin() + row * block.width);
    return part;
}

void Bitmap::paste(const Bitmap& source, std::int32_t x, std::int32_t y) {
    requireInside({x, y, source.width_, source.height_});
    for (std::int32_t row = 0; row < source.height_; ++row)
        std::copy_n(source.pixels_.begin() + row * source.width_, source.width_,
                    pixels_.begin() + (y + row) * width_ + x);
}

std::size_t Bitmap::indexOf(std::int32_t x, std::int32_t y) const {
    requireInside({x, y, 1, 1});
    return static_cast<std::size_t>(y * width_ + x);
}

void Bitmap::requireInside(PixelRect block) const {
    const auto [x, y, width, height] = block;
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > width_ - x || height > height_ - y)
        throw Error("{} by {} pixels at ({}, {}) do not fit a picture of {} by {}", width, height, x, y, width_,
                    height_);
}

void Bitmap::flipRows() {
    for (std::int32_t row = 0; row < height_ / 2; ++row) {
        const auto low = pixels_.begin() + row * width_;
        std::swap_ranges(low, low + width_, pixels_.begin() + (height_ - 1 - row) * width_);
    }
}

}  // namespace Engine
