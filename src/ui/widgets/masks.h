/// Cut the graphic beside them to a shape. Each gives it a material of its own.
#pragma once

#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Tells a mask shader, in the second texture coordinates, where each corner of a plain quad lies in the unit square.
class ShapeMask : public MeshModifier {
public:
    void OnCreate() override;
    void ModifyMesh(UiMesh& mesh) override;

protected:
    explicit ShapeMask(std::string_view shaderName) : shaderName_(shaderName) {}

    virtual void OnApplyShape(Material& material) const = 0;

private:
    std::string_view shaderName_;
    AssetRef<Material> maskMaterial;
};

class CircleMask final : public ShapeMask {
public:
    CircleMask() : ShapeMask("UI/Circle Mask") {}

    float circleRadius = 0.5f;  // of the graphic's side

    static void Describe(Fields<CircleMask>& fields);

private:
    void OnApplyShape(Material& material) const override;

    ShaderProperty maskRadiusSquareID{"_CircleRadiusSquare"};
};

/// Cuts by the opacity of a sprite's whole texture.
class MaskImage final : public ShapeMask {
public:
    MaskImage() : ShapeMask("UI/Texture Alpha Mask") {}

    AssetRef<Sprite> maskSprite;

    static void Describe(Fields<MaskImage>& fields);

private:
    void OnApplyShape(Material& material) const override;

    ShaderProperty maskTextureID{"_MaskTexture"};
};

}  // namespace Tarvik
