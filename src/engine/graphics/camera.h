#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

enum class ClearMode : std::int32_t { Color, Depth, Nothing };

inline EnumNames<ClearMode> enumNames(ClearMode) {
    return {{"Color", ClearMode::Color}, {"Depth", ClearMode::Depth}, {"Nothing", ClearMode::Nothing}};
}

/// Everything that `Camera::copyFrom` copies.
struct CameraSettings {
    bool orthographic = false;
    float fieldOfView = 60;      // degrees, from bottom to top
    float orthographicSize = 5;  // half of the height seen
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;  // a deeper camera draws later, and so on top
    ClearMode clearMode = ClearMode::Color;
    Color backgroundColor{0, 0, 0, 1};
    LayerMask cullingMask;
    AssetRef<RenderTexture> targetTexture;  // null is the screen; cameras with a texture draw before the others
};

/// Looks along its object's forward axis. Screen points are pixels from the bottom-left corner, and their z is the
/// distance in front of the camera.
class Camera final : public Component, public CameraSettings {
public:
    /// The first enabled camera on an object tagged "MainCamera", or null.
    static Camera* main();

    /// Takes the other camera's settings and its place in the world.
    void copyFrom(const Camera& other);

    /// Of the target, in pixels.
    Vector2 pixelSize() const;
    float aspect() const;

    Vector3 worldToScreenPoint(Vector3 point) const;
    Vector3 screenToWorldPoint(Vector3 point) const;
    Matrix4 worldToClip() const;

    static void Describe(Fields<Camera>& fields);

private:
    Vector2 halfViewAt(float distance) const;
};

/// A component on a camera's object through which that camera's finished picture passes while it is enabled.
class ImageEffect : public Component {
public:
    /// Returns the material that redraws the picture, which it gets as "_MainTex"; null leaves the picture alone.
    virtual const Material* OnRenderImage() = 0;
};

}  // namespace Engine
