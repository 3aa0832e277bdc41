#include "ui/widgets/shaders.h"

#include <string_view>

#include "engine/graphics/shader.h"

namespace Tarvik {
namespace {

// The edge fades over a hundredth of the picture's side.
constexpr std::string_view kCircleMask = R"(
#pragma name UI/Circle Mask
#pragma blend alpha
#pragma default _CircleRadiusSquare 0.25
uniform float _CircleRadiusSquare;

void main() {
    float inside = sqrt(_CircleRadiusSquare) - length(vUv1 - 0.5);
    gl_FragColor = baseColor() * vec4(1.0, 1.0, 1.0, clamp(inside * 100.0, 0.0, 1.0));
})";

constexpr std::string_view kAlphaMask = R"(
#pragma name UI/Texture Alpha Mask
#pragma blend alpha
uniform sampler2D _MaskTexture;

void main() { gl_FragColor = baseColor() * vec4(1.0, 1.0, 1.0, texture2D(_MaskTexture, vUv1).a); })";

// A glyph's second texture coordinates are zero, and an emoji's never are. An emoji takes only the text's opacity.
constexpr std::string_view kEmoji = R"(
#pragma name UI/Emoji
#pragma blend alpha
uniform sampler2D _EmojiTex;

void main() {
    vec4 glyph = baseColor();
    vec4 emoji = texture2D(_EmojiTex, vUv1) * vec4(1.0, 1.0, 1.0, vColor.a * _Color.a);
    gl_FragColor = vUv1.x + vUv1.y > 0.0 ? emoji : glyph;
})";

}  // namespace

void addWidgetShaders() {
    for (const std::string_view source : {kCircleMask, kAlphaMask, kEmoji}) Engine::Shader::add(source);
}

}  // namespace Tarvik
