#pragma once

#include "engine/core/math.h"
#include "engine/graphics/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {

/// A rectangle of a texture, as the UI shows it.
class Sprite final : public Asset {
public:
    /// For content, which then gives the texture.
    Sprite() = default;
    /// The whole texture.
    explicit Sprite(const AssetRef<Texture>& texture);
    /// `rect` is in pixels from the bottom-left corner, and has to lie inside the texture.
    Sprite(AssetRef<Texture> texture, Rect rect, Vector2 pivotInRect = {0.5f, 0.5f});

    const AssetRef<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    /// `rect()` in texture coordinates.
    Rect uv() const;

    Vector2 pivot{0.5f, 0.5f};   // 0 to 1 across the rectangle
    Vector4 border{0, 0, 0, 0};  // left, bottom, right and top pixels that keep their size when the sprite is sliced
    float pixelsPerUnit = 100;

    static void Describe(Fields<Sprite>& fields);
    void OnLoaded() override;

private:
    void requireInsideTexture() const;

    AssetRef<Texture> texture_;
    Rect rect_;
};

}  // namespace Engine
