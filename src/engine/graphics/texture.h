/// Pictures that shaders read: those made from pixels, and those a camera draws into.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/revision.h"
#include "engine/scene/asset.h"

namespace Engine {

/// 8-bit RGBA, filtered bilinearly, clamped at the edges, without mipmaps.
class Texture : public Asset {
public:
    explicit Texture(Bitmap pixels);

    /// From the bytes of a PNG or JPEG file; a damaged one is an error.
    static AssetRef<Texture> decode(std::string_view bytes);
    static const AssetRef<Texture>& white();

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    /// An error once the texture is no longer readable.
    Bitmap readPixels(PixelRect block) const;
    Color pixel(std::int32_t x, std::int32_t y) const;
    void writePixels(const Bitmap& block, std::int32_t x, std::int32_t y);
    /// Replaces the whole picture, which may change its size.
    void setPixels(Bitmap pixels);

    bool isReadable() const { return readable_; }
    void makeUnreadable() { readable_ = false; }

    /// What the device uploads; empty for a render texture.
    const Bitmap& source() const { return pixels_; }
    const Revision& revision() const { return revision_; }

protected:
    Texture(std::int32_t width, std::int32_t height);

private:
    void OnUnload() override;

    Bitmap pixels_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    bool readable_ = true;
    Revision revision_;
};

/// A camera's target. Its memory on the device is taken at first use and given back with the last reference.
class RenderTexture final : public Texture {
public:
    RenderTexture(std::int32_t width, std::int32_t height, bool hasDepth)
        : Texture(width, height), hasDepth_(hasDepth) {}

    bool hasDepth() const { return hasDepth_; }

private:
    bool hasDepth_;
};

}  // namespace Engine
