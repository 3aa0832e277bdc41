#pragma once

#include "engine/graphics/camera.h"
#include "framework/prelude.h"

namespace Tarvik::Effect {

/// Draws the objects of the layer "GlowGroup" once more, small and blurred, over its camera's picture.
class GlowEffect final : public ImageEffect {
public:
    /// Makes "Tarvik/GlowBlend" known to `Shader::find`.
    static void addShader();

    void OnStart() override;
    const Material* OnRenderImage() override { return glowObj ? blendMaterial.get() : nullptr; }

    static void Describe(Fields<GlowEffect>& fields);

    AssetRef<Material> blendMaterial;

private:
    Ref<SceneObject> glowObj;
};

}  // namespace Tarvik::Effect
