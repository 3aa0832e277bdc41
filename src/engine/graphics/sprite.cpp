/*
 * Ties a rectangle to a texture and refuses one that reaches outside it. The constructors check at
 * once; a sprite from content starts empty, has its fields filled in and is checked in `OnLoaded`.
 */
#include "engine/graphics/sprite.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/scene/fields.h"

namespace Engine {
namespace {

Rect wholeOf(const AssetRef<Texture>& texture) {
    if (!texture) throw Error("A sprite needs a texture");
    return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

}  // namespace

Sprite::Sprite(const AssetRef<Texture>& texture) : Sprite(texture, wholeOf(texture)) {}

Sprite::Sprite(AssetRef<Texture> texture, Rect rect, Vector2 pivotInRect)
    : pivot(pivotInRect), texture_(std::move(texture)), rect_(rect) {
    requireInsideTexture();
}

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.add("texture", &Sprite::texture_)
        .add("rect", &Sprite::rect_)
        .add("pivot", &Sprite::pivot)
        .add("border", &Sprite::border)
        .add("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

void Sprite::OnLoaded() {
    // An all-zero rectangle stands for the whole texture and has to be replaced before the check.
    if (rect_ == Rect{}) rect_ = wholeOf(texture_);
    requireInsideTexture();
}

void Sprite::requireInsideTexture() const {
    const auto [x, y, width, height] = rect_;
    const Rect whole = wholeOf(texture_);
    // Written as a negated "all hold" so that NaN, which fails every comparison, is refused too.
    if (!(x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= whole.width && y + height <= whole.height))
        throw Error("A sprite of {} by {} pixels at ({}, {}) does not fit its texture of {} by {}", width, height, x, y,
                    whole.width, whole.height);
}

Rect Sprite::uv() const {
    const Rect whole = wholeOf(texture_);
    // A 32 by 32 rectangle at (64, 0) of a 128 by 64 texture gives (0.5, 0, 0.25, 0.5).
    return {rect_.x / whole.width, rect_.y / whole.height, rect_.width / whole.width, rect_.height / whole.height};
}

}  // namespace Engine
