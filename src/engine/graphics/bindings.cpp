/*
 * Registers the screen, debug lines, assets, materials, cameras and renderers with Lua, under
 * names that begin with `Engine.`. `bindGraphics` runs five helpers, which hand the binder member
 * pointers, or lambdas where a call needs a fixed signature or a conversion. No state is kept
 * here; everything goes into the `LuaState` passed down. Scripts spell the quoted names, so
 * changing one breaks them although the C++ still compiles.
 */
#include "engine/graphics/bindings.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_mesh.h"
#include "engine/lua/binder.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// A function pointer carries no default arguments, so `DebugDraw::line` reaches the binder with
// four parameters, and the `seconds = 0` of its declaration does not apply.
void bindScreen(LuaState& lua) {
    using enum ScreenOrientation;
    lua.bindEnum<ScreenOrientation>("Engine.ScreenOrientation", {{"Portrait", Portrait},
                                                                 {"PortraitUpsideDown", PortraitUpsideDown},
                                                                 {"LandscapeLeft", LandscapeLeft},
                                                                 {"LandscapeRight", LandscapeRight},
                                                                 {"AutoRotation", AutoRotation}});
    lua.bindTable("Engine.Screen")
        .staticProperty("width", &Screen::width)
        .staticProperty("height", &Screen::height)
        .staticProperty("orientation", &Screen::orientation, &Screen::setOrientation);
    lua.bindTable("Engine.DebugDraw")
        .staticProperty("visible", &DebugDraw::visible, &DebugDraw::setVisible)
        .function("line", &DebugDraw::line);
}

// A constructor has no address to pass, so each factory is a lambda around `makeAsset`. `Shader`,
// `Font` and `Mesh` get no factory here, but `find`, `standard` and `primitive` instead.
void bindAssets(LuaState& lua) {
    lua.bindClass<Texture>("Engine.Texture")
        .property("width", &Texture::width)
        .property("height", &Texture::height)
        .property("isReadable", &Texture::isReadable)
        .method("pixel", &Texture::pixel);
    lua.bindClass<RenderTexture, Texture>("Engine.RenderTexture")
        .factory([](std::int32_t width, std::int32_t height, bool hasDepth) {
            return makeAsset<RenderTexture>(width, height, hasDepth);
        });
    // `texture` and `rect` have getters alone, so they are settled when the sprite is made; the
    // other three are bound as bare members, and no setter runs when they change.
    lua.bindClass<Sprite>("Engine.Sprite")
        .factory([](const AssetRef<Texture>& texture) { return makeAsset<Sprite>(texture); })
        .factory([](const AssetRef<Texture>& texture, Rect rect) { return makeAsset<Sprite>(texture, rect); })
        .property("texture", &Sprite::texture)
        .property("rect", &Sprite::rect)
        .field("pivot", &Sprite::pivot)
        .field("border", &Sprite::border)
        .field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    lua.bindClass<Shader>("Engine.Shader").function("find", &Shader::find);
    lua.bindClass<Font>("Engine.Font").staticProperty("standard", &Font::standard);
    lua.bindClass<Mesh>("Engine.Mesh")
        .function("primitive", &Mesh::primitive)
        .property("vertexCount", &Mesh::vertexCount)
        .property("subMeshCount", &Mesh::subMeshCount);
}

void bindMaterial(LuaState& lua) {
    using Name = std::string_view;
    // `setColor` is overloaded, with one form for a colour and one for a name and a colour.
    // `overloadOf<Color>` picks the first, as a bare `&Material::setColor` would be ambiguous. The
    // lambdas settle the named forms by fixing their argument types.
    lua.bindClass<Material>("Engine.Material")
        .factory([](Name shader) { return makeAsset<Material>(shader); })
        .factory([](const AssetRef<Shader>& shader) { return makeAsset<Material>(shader); })
        .property("shader", &Material::shader, &Material::setShader)
        .property("color", &Material::color, overloadOf<Color>(&Material::setColor))
        .property("mainTexture", &Material::mainTexture, &Material::setMainTexture)
        .method("getFloat", [](const Material& self, Name name) { return self.getFloat(name); })
        .method("setFloat", [](Material& self, Name name, float value) { self.setFloat(name, value); })
        .method("getColor", [](const Material& self, Name name) { return self.getColor(name); })
        .method("setColor", [](Material& self, Name name, Color value) { self.setColor(name, value); })
        .method("getTexture", [](const Material& self, Name name) { return self.getTexture(name); })
        .method("setTexture",
                [](Material& self, Name name, const AssetRef<Texture>& value) { self.setTexture(name, value); });
}

void bindCamera(LuaState& lua) {
    // `enumNames` beside the enum holds the same three pairs, so a new mode has to be added in
    // both places.
    lua.bindEnum<ClearMode>(
        "Engine.ClearMode",
        {{"Color", ClearMode::Color}, {"Depth", ClearMode::Depth}, {"Nothing", ClearMode::Nothing}});
    // The settings belong to the base `CameraSettings`, so `&Camera::depth` is a pointer to a
    // member of that base. `cullingMask` is exposed as plain bits. Its setter takes 64 bits
    // because a mask with the top bit set, 2147483648, does not fit a signed 32-bit integer. The
    // cast keeps the low 32 bits: -1 becomes 4294967295, with every bit set, and 4294967296
    // becomes 0.
    lua.bindClass<Camera>("Engine.Camera")
        .staticProperty("main", &Camera::main)
        .field("orthographic", &Camera::orthographic)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth)
        .field("clearMode", &Camera::clearMode)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("targetTexture", &Camera::targetTexture)
        .property(
            "cullingMask", [](const Camera& self) { return self.cullingMask.bits; },
            [](Camera& self, std::int64_t bits) { self.cullingMask.bits = static_cast<std::uint32_t>(bits); })
        .property("aspect", &Camera::aspect)
        .method("copyFrom", &Camera::copyFrom)
        .method("worldToScreenPoint", &Camera::worldToScreenPoint)
        .method("screenToWorldPoint", &Camera::screenToWorldPoint);
    lua.bindClass<Light>("Engine.Light").field("color", &Light::color).field("ambient", &Light::ambient);
}

// Each class is bound after the base it names, from `Drawable` down to `SkinnedMeshRenderer`;
// `TextMesh` and `ParticleSystem` branch off at `Renderer`.
void bindRenderers(LuaState& lua) {
    lua.bindClass<Drawable>("Engine.Drawable")
        .property("sortingLayerId", &Drawable::sortingLayerId, &Drawable::setSortingLayerId)
        .property("sortingLayerName", &Drawable::sortingLayerName, &Drawable::setSortingLayerName)
        .field("sortingOrder", &Drawable::sortingOrder);
    lua.bindClass<Renderer, Drawable>("Engine.Renderer")
        .property("material", &Renderer::material, &Renderer::setMaterial)
        .field("materials", &Renderer::materials);
    lua.bindClass<MeshRenderer, Renderer>("Engine.MeshRenderer").field("mesh", &MeshRenderer::mesh);
    lua.bindClass<SkinnedMeshRenderer, MeshRenderer>("Engine.SkinnedMeshRenderer")
        .field("bones", &SkinnedMeshRenderer::bones);
    lua.bindClass<TextMesh, Renderer>("Engine.TextMesh")
        .field("text", &TextMesh::text)
        .field("font", &TextMesh::font)
        .field("fontSize", &TextMesh::fontSize)
        .field("size", &TextMesh::size)
        .field("color", &TextMesh::color)
        .field("pivot", &TextMesh::pivot);
    lua.bindClass<ParticleSystem, Renderer>("Engine.ParticleSystem")
        .method("play", &ParticleSystem::play)
        .method("stop", &ParticleSystem::stop)
        .method("clear", &ParticleSystem::clear)
        .property("isPlaying", &ParticleSystem::isPlaying)
        .property("particleCount", &ParticleSystem::particleCount)
        .field("looping", &ParticleSystem::looping)
        .field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor);
}

}  // namespace

// Assets come before the classes whose members refer to them, such as the camera's `targetTexture`
// and the text's `font`.
void bindGraphics(LuaState& lua) {
    bindScreen(lua);
    bindAssets(lua);
    bindMaterial(lua);
    bindCamera(lua);
    bindRenderers(lua);
}

}  // namespace Engine
