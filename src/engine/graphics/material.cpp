/*
 * Stores uniform values by property id, with floats and colours sharing one table of vectors and
 * textures in another. Content cannot fill these directly: it writes lists keyed by name, which
 * `OnLoaded` passes through the ordinary setters.
 */
#include "engine/graphics/material.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace Engine {

Material::Material(AssetRef<Shader> shader) {
    setShader(std::move(shader));
}

Material::Material(std::string_view shaderName) : Material(Shader::find(shaderName)) {
    // Tests the member, because `shader()` would already give the placeholder.
    if (!shader_) Log::error(fmt::format("There is no shader named \"{}\"", shaderName));
}

void Material::setShader(AssetRef<Shader> shader) {
    shader_ = std::move(shader);
}

Vector4 Material::getVector(ShaderProperty property) const {
    const auto found = numbers_.find(property.id);
    // A value that was never set follows the current shader's default, so it can change with
    // `setShader`, while set values stay.
    return found != numbers_.end() ? found->second : shader()->defaultValue(property);
}

Color Material::getColor(ShaderProperty property) const {
    const Vector4 value = getVector(property);
    return {value.x, value.y, value.z, value.w};
}

AssetRef<Texture> Material::getTexture(ShaderProperty property) const {
    const auto found = textures_.find(property.id);
    return found != textures_.end() ? found->second : nullptr;
}

void Material::setTexture(ShaderProperty property, AssetRef<Texture> texture) {
    textures_[property.id] = std::move(texture);
}

void Material::setMainTexture(AssetRef<Texture> texture) {
    setTexture("_MainTex", std::move(texture));
}

void Material::Describe(Fields<Material>& fields) {
    fields.add("shader", &Material::shader_)
        .add("color", &Material::color, [](Material& material, Color value) { material.setColor(value); })
        .add("texture", &Material::mainTexture, &Material::setMainTexture)
        .add("floats", &Material::floatsToSet_)
        .add("colors", &Material::colorsToSet_)
        .add("textures", &Material::texturesToSet_);
}

void Material::OnLoaded() {
    // `std::exchange` empties each list as it is applied, so a second call sets nothing again.
    // Colours come after floats and win where both name one property.
    for (const auto& [property, value] : std::exchange(floatsToSet_, {})) setFloat(property, value);
    for (const auto& [property, value] : std::exchange(colorsToSet_, {})) setColor(property, value);
    for (const auto& [property, value] : std::exchange(texturesToSet_, {})) setTexture(property, value);
}

}  // namespace Engine
