/// The components that show meshes in the world.
#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace Engine {

/// Something in the world with materials. They are shared with the template it came from and with its other copies.
class Renderer : public Drawable {
public:
    /// The first material, or null.
    AssetRef<Material> material() const { return materials.empty() ? nullptr : materials.front(); }
    void setMaterial(AssetRef<Material> material);

    std::vector<AssetRef<Material>> materials;

    static void Describe(Fields<Renderer>& fields);
};

/// Draws each sub-mesh with the material in the same position, or else with the last one; with none, lit white.
class MeshRenderer : public Renderer {
public:
    AssetRef<Mesh> mesh;

    void OnDraw(const Camera& camera, std::vector<Batch>& batches) override;

    static void Describe(Fields<MeshRenderer>& fields);
};

/// A mesh with the bones that its skin refers to. It is drawn in its rest pose.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    std::vector<Ref<Transform>> bones;

    static void Describe(Fields<SkinnedMeshRenderer>& fields);
};

}  // namespace Engine
