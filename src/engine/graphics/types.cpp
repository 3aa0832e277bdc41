/*
 * Registers the graphics types by name, each with its base, and ties file extensions to the
 * functions that make assets from them. Within the list a base stands ahead of the types derived
 * from it, as Texture does before RenderTexture and Drawable before Renderer.
 */
#include "engine/graphics/types.h"

#include "engine/assets/asset_formats.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/fields.h"

namespace Engine {
namespace {

void registerFormats() {
    // One picture extension serves two asset types, so the requested type decides: a .png is
    // decoded as a Texture, while as a Sprite it is that file's Texture wrapped in a new Sprite.
    for (const char* picture : {".png", ".jpg", ".jpeg"}) {
        AssetFormats::addBinary<Texture>(picture, [](AssetFile& file) { return Texture::decode(file.bytes); });
        AssetFormats::addBinary<Sprite>(picture, [](AssetFile& file) { return makeAsset<Sprite>(file.as<Texture>()); });
    }
    // The bytes are moved into the font, so nothing may read file.bytes afterwards.
    for (const char* font : {".ttf", ".ttc", ".otf"})
        AssetFormats::addBinary<Font>(font, [](AssetFile& file) { return makeAsset<Font>(std::move(file.bytes)); });
    AssetFormats::addBinary<Shader>(".shader", [](AssetFile& file) { return Shader::add(file.bytes); });
    // A sprite can thus come from a picture or from its own JSON file.
    AssetFormats::addJson<Sprite>(".sprite");
    AssetFormats::addJson<Material>(".material");
    AssetFormats::addJson<Mesh>(".mesh");
}

}  // namespace

void registerGraphicsTypes() {
    Types::add<Texture, Asset>("Texture");
    Types::add<RenderTexture, Texture>("RenderTexture");
    Types::add<Sprite, Asset>("Sprite");
    Types::add<Shader, Asset>("Shader");
    Types::add<Material, Asset>("Material");
    Types::add<Mesh, Asset>("Mesh");
    Types::add<Font, Asset>("Font");
    registerFormats();

    Types::add<Camera, Component>("Camera");
    Types::add<ImageEffect, Component>("ImageEffect");
    Types::add<Light, Component>("Light");
    Types::add<Drawable, Component>("Drawable");
    Types::add<Renderer, Drawable>("Renderer");
    Types::add<MeshRenderer, Renderer>("MeshRenderer");
    Types::add<SkinnedMeshRenderer, MeshRenderer>("SkinnedMeshRenderer");
    Types::add<TextMesh, Renderer>("TextMesh");
    Types::add<ParticleSystem, Renderer>("ParticleSystem");
}

}  // namespace Engine
