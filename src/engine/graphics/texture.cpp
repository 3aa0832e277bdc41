/*
 * Keeps a picture in main memory together with a revision that moves on whenever the pixels are
 * replaced or written. The public constructor goes through setPixels(), so the size check holds
 * there too. Render textures have a size but no pixels.
 */
#include "engine/graphics/texture.h"

#include <utility>

#include "engine/core/error.h"

namespace Engine {
namespace {

void requireSize(std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide)
        throw Error("A texture cannot be {} by {} pixels", width, height);
}

}  // namespace

Texture::Texture(Bitmap pixels) {
    setPixels(std::move(pixels));
}

// Not readable from the start: with pixels_ empty, readPixels() has to throw rather than crop.
Texture::Texture(std::int32_t width, std::int32_t height) : width_(width), height_(height), readable_(false) {
    requireSize(width, height);
}

AssetRef<Texture> Texture::decode(std::string_view bytes) {
    return makeAsset<Texture>(Bitmap::decode(bytes));
}

const AssetRef<Texture>& Texture::white() {
    static const auto texture = makeAsset<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    return texture;
}

Bitmap Texture::readPixels(PixelRect block) const {
    if (!readable_) throw Error("The pixels of texture \"{}\" are not readable", name());
    return pixels_.crop(block);
}

Color Texture::pixel(std::int32_t x, std::int32_t y) const {
    // The crop is 1 by 1, so the wanted pixel sits at (0, 0) of it.
    return toColor(readPixels({x, y, 1, 1}).at(0, 0));
}

void Texture::writePixels(const Bitmap& block, std::int32_t x, std::int32_t y) {
    pixels_.paste(block, x, y);
    revision_.advance();
}

void Texture::setPixels(Bitmap pixels) {
    // Checked before anything changes, so a refused size leaves the old picture whole.
    requireSize(pixels.width(), pixels.height());
    width_ = pixels.width();
    height_ = pixels.height();
    pixels_ = std::move(pixels);
    revision_.advance();
}

void Texture::OnUnload() {
    pixels_ = {};
    revision_.abandon();
}

}  // namespace Engine
