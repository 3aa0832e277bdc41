/*
 * Renders the glowing layer into a small texture with a second camera, then adds that texture to
 * the main picture. `addShader` has to run before an `OnStart` that must make its own material.
 * The nine taps weigh 0.16 + 4 * 0.13 + 4 * 0.08 = 1, so an evenly lit area keeps its brightness
 * at strength 1.
 */
#include "ui/effects/glow_effect.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/graphics/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace Tarvik::Effect {
namespace {

constexpr std::int32_t kShrink = 4;  // screen pixels to one pixel of the glow

// The glow is small and filtered when it is read, so nine taps are enough for a soft halo.
constexpr std::string_view kGlowBlend = R"(
#pragma name Tarvik/GlowBlend
#pragma default _Strength 1
uniform sampler2D _GlowTex;
uniform vec2 _GlowTex_TexelSize;
uniform float _Strength;

vec3 tap(float x, float y) { return texture2D(_GlowTex, vUv0 + vec2(x, y) * _GlowTex_TexelSize).rgb; }

void main() {
    vec3 inner = tap(1.5, 1.5) + tap(-1.5, 1.5) + tap(1.5, -1.5) + tap(-1.5, -1.5);
    vec3 outer = tap(3.0, 0.0) + tap(-3.0, 0.0) + tap(0.0, 3.0) + tap(0.0, -3.0);
    vec3 glow = tap(0.0, 0.0) * 0.16 + inner * 0.13 + outer * 0.08;
    vec4 picture = texture2D(_MainTex, vUv0);
    gl_FragColor = vec4(picture.rgb + glow * _Strength, picture.a);
})";

}  // namespace

void GlowEffect::addShader() {
    Shader::add(kGlowBlend);
}

void GlowEffect::OnStart() {
    const Camera* mainCamera = Camera::main();
    // Thrown before `glowObj` exists, so `OnRenderImage` goes on returning null.
    if (!mainCamera) throw Error("GlowEffect on \"{}\" needs a camera tagged \"MainCamera\"", sceneObject().path());
    if (!blendMaterial) blendMaterial = makeAsset<Material>("Tarvik/GlowBlend");

    glowObj = SceneObject::create("You should never see me, haha", &transform());
    Camera& camera = glowObj->addComponent<Camera>();
    // The copy comes first, since it would overwrite the settings below.
    camera.copyFrom(*mainCamera);
    camera.cullingMask = LayerMask::of("GlowGroup");
    camera.clearMode = ClearMode::Color;
    // Black adds nothing in the blend, so empty areas leave the picture unchanged.
    camera.backgroundColor = kBlack;
    // A 1920 by 1080 screen gives 480 by 270; the lower bound keeps a side under 4 pixels from
    // becoming 0.
    camera.targetTexture = makeAsset<RenderTexture>(std::max(Screen::width() / kShrink, 1),
                                                    std::max(Screen::height() / kShrink, 1), false);
    blendMaterial->setTexture("_GlowTex", camera.targetTexture);
}

void GlowEffect::Describe(Fields<GlowEffect>& fields) {
    fields.add("blendMaterial", &GlowEffect::blendMaterial);
}

}  // namespace Tarvik::Effect
