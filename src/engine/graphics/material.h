#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"
#include "engine/scene/asset.h"

namespace Engine {

/// A shader and the values of its uniforms. A texture that is not set reads as white.
class Material final : public Asset {
public:
    Material() : Material(Shader::kLit) {}
    /// Null gives the magenta placeholder.
    explicit Material(AssetRef<Shader> shader);
    /// An unknown name is logged and gives the magenta placeholder.
    explicit Material(std::string_view shaderName);

    /// Never null.
    const AssetRef<Shader>& shader() const { return shader_ ? shader_ : Shader::placeholder(); }
    void setShader(AssetRef<Shader> shader);

    float getFloat(ShaderProperty property) const { return getVector(property).x; }
    void setFloat(ShaderProperty property, float value) { setVector(property, {value, 0, 0, 0}); }
    Vector4 getVector(ShaderProperty property) const;
    void setVector(ShaderProperty property, Vector4 value) { numbers_[property.id] = value; }
    Color getColor(ShaderProperty property) const;
    void setColor(ShaderProperty property, Color value) { setVector(property, {value.r, value.g, value.b, value.a}); }
    AssetRef<Texture> getTexture(ShaderProperty property) const;
    void setTexture(ShaderProperty property, AssetRef<Texture> texture);

    /// "_Color"
    Color color() const { return getColor("_Color"); }
    void setColor(Color value) { setColor("_Color", value); }
    /// "_MainTex"
    AssetRef<Texture> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(AssetRef<Texture> texture);

    static void Describe(Fields<Material>& fields);
    void OnLoaded() override;

private:
    AssetRef<Shader> shader_;
    std::map<std::int32_t, Vector4> numbers_;
    std::map<std::int32_t, AssetRef<Texture>> textures_;

    // Only while content is being read.
    std::map<std::string, float> floatsToSet_;
    std::map<std::string, Color> colorsToSet_;
    std::map<std::string, AssetRef<Texture>> texturesToSet_;
};

}  // namespace Engine
