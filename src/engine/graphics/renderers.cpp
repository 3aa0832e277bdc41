/*
 * Turns a mesh into one draw batch for each of its sub-meshes, all with the same world matrix, and
 * names the components' fields for content. A renderer without a mesh adds nothing.
 */
#include "engine/graphics/renderers.h"

#include <algorithm>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/scene/transform.h"

namespace Engine {

void Renderer::setMaterial(AssetRef<Material> material) {
    // An existing first slot takes even null, so the later materials keep their positions; null
    // given to an empty list adds no slot.
    if (!materials.empty())
        materials.front() = std::move(material);
    else if (material)
        materials.push_back(std::move(material));
}

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.add("materials", &Renderer::materials).add("material", &Renderer::material, &Renderer::setMaterial);
}

void MeshRenderer::OnDraw(const Camera&, std::vector<Batch>& batches) {
    static const auto litWhite = makeAsset<Material>();
    if (!mesh) return;

    const Matrix4 toWorld = transform().localToWorld();
    for (std::int32_t subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh) {
        const auto slot = static_cast<std::size_t>(subMesh);
        // With two materials, sub-mesh 3 takes slot 1. The list must be known not to be empty
        // first, as `size() - 1` would wrap around.
        const Material* chosen = materials.empty() ? nullptr : materials[std::min(slot, materials.size() - 1)].get();
        batches.push_back(Batch::of(*mesh, subMesh, chosen ? chosen : litWhite.get(), toWorld));
    }
}

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.add("mesh", &MeshRenderer::mesh);
}

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.add("bones", &SkinnedMeshRenderer::bones);
}

}  // namespace Engine
