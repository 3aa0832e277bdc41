#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/revision.h"
#include "engine/scene/asset.h"
#include "engine/scene/field_codecs.h"

namespace Engine {

/// Names a uniform of a shader, either by its text or by the id that `Shader::propertyId` gave for it.
struct ShaderProperty {
    ShaderProperty(std::int32_t propertyId) : id(propertyId) {}
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}

    std::int32_t id;
};

enum class Blend { Off, Alpha, Add };

/// A GLSL ES fragment shader, with its name and drawing state in `#pragma` lines:
///
///     #pragma name UI/Dimmed
///     #pragma blend alpha          off (the default), alpha or add
///     #pragma default _Amount 0.5  one to four numbers
///     uniform float _Amount;
///     void main() { gl_FragColor = baseColor() * _Amount; }
///
/// All shaders share one vertex stage. They are given `vUv0` to `vUv3`, `vColor`, `vLight`, `_MainTex`, `_Color` and
/// `baseColor()`, which is texture times vertex colour times `_Color`. A blended shader is drawn after the opaque
/// ones, shows both faces and writes no depth. It is compiled when first drawn; one that fails is logged and magenta.
class Shader final : public Asset {
public:
    static constexpr std::string_view kLit = "Lit";
    static constexpr std::string_view kUnlit = "Unlit";
    /// For the UI, text and particles.
    static constexpr std::string_view kTransparent = "Unlit/Transparent";
    /// An image effect that multiplies the picture by `_Color`.
    static constexpr std::string_view kTint = "Effects/Tint";

    explicit Shader(std::string_view source);

    /// Parses a shader and lets `find` see it, in place of an earlier one of its name.
    static AssetRef<Shader> add(std::string_view source);
    /// Null when there is no such shader.
    static AssetRef<Shader> find(std::string_view name);
    /// The magenta stand-in for a shader that is missing or broken.
    static const AssetRef<Shader>& placeholder();
    static std::int32_t propertyId(std::string_view name);

    Blend blend() const { return blend_; }
    /// The source with its `#pragma` lines left blank.
    const std::string& code() const { return code_; }
    /// The value of a uniform that the material does not set: zero unless the shader says otherwise.
    Vector4 defaultValue(ShaderProperty property) const;
    const Revision& revision() const { return revision_; }

private:
    void readPragma(std::string_view line);

    std::string code_;
    Blend blend_ = Blend::Off;
    std::vector<std::pair<std::int32_t, Vector4>> defaults_;
    Revision revision_;
};

/// Content names a shader either as `Shader::find` knows it or by its file.
template <>
struct FieldCodec<AssetRef<Shader>> {
    static void read(AssetRef<Shader>& shader, const DataNode& data);
};

}  // namespace Engine
