#include "engine/graphics/types.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/fields.h"

namespace Engine {

void registerGraphicsTypes() {
    Types::add<Texture, Asset>("Texture");
    Types::add<RenderTexture, Texture>("RenderTexture");
    Types::add<Sprite, Asset>("Sprite");
    Types::add<Shader, Asset>("Shader");
    Types::add<Material, Asset>("Material");
    Types::add<Mesh, Asset>("Mesh");
    Types::add<Font, Asset>("Font");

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
