#pragma once

#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

/// A sprite stretched over the rectangle, or without one a plain fill. A sprite with a border is sliced in nine, so
/// that its corners keep their size.
class Image : public Graphic, public LayoutSource {
public:
    const AssetRef<Sprite>& sprite() const { return sprite_; }
    void setSprite(const AssetRef<Sprite>& sprite) { change(sprite_, sprite); }

    /// Rounds the corners, with a smooth edge; half the shorter side or more gives a disc or a pill.
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius) { change(cornerRadius_, radius); }

    AssetRef<Texture> mainTexture() const override;
    std::optional<float> preferredSize(Axis axis) override;

    static void Describe(Fields<Image>& fields);

protected:
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    float unitsPerSpritePixel() const;

    AssetRef<Sprite> sprite_;
    float cornerRadius_ = 0.0f;
};

}  // namespace Engine
