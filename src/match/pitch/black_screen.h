#pragma once

#include "engine/graphics/camera.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Fades its camera's picture to black ("in") and back ("out"). Each time it is enabled it starts clear.
class BlackScreen final : public ImageEffect {
public:
    float fadeDuration = 1;  // seconds
    /// Multiplies the picture by "_Color". Without one the component keeps itself disabled.
    AssetRef<Shader> darkShader = Shader::find(Shader::kTint);

    static void Describe(Fields<BlackScreen>& fields);

    void FadeIn();
    void FadeOut();
    bool IsFadeIn() const { return darkness_ == 1; }
    bool IsFadeOut() const { return darkness_ == 0; }
    float darkness() const { return darkness_; }
    Color darkColor() const { return interpolate(kWhite, kBlack, darkness_); }

    const Material* OnRenderImage() override;

private:
    enum class FadeStatus { None, FadeIn, FadeOut };

    void OnEnable() override;
    void OnFrame() override;

    AssetRef<Material> darkMaterial_;
    float darkness_ = 0;
    FadeStatus fadeStatus_ = FadeStatus::None;
};

}  // namespace Tarvik
