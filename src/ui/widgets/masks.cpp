/*
 * Makes a material for the graphic beside the component at creation. Each later mesh rebuild
 * writes mask coordinates into the vertices and has the subclass set its shader value on that
 * material.
 */
#include "ui/widgets/masks.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace Tarvik {

void ShapeMask::OnCreate() {
    MeshModifier::OnCreate();
    maskMaterial = makeAsset<Material>(shaderName_);
    sceneObject().requireComponent<Graphic>().setMaterial(maskMaterial);
}

void ShapeMask::ModifyMesh(UiMesh& mesh) {
    if (!sceneObject().isActive()) return;
    std::size_t index = 0;
    for (Vertex& vertex : mesh.vertices()) {
        // Corners 0 to 3 get (0,0), (0,1), (1,1) and (1,0), so the quad's vertices must run round
        // in that order.
        vertex.uv1 = {index < 2 ? 0.0f : 1.0f, index % 3 == 0 ? 0.0f : 1.0f};
        ++index;
    }
    OnApplyShape(*maskMaterial);
}

void CircleMask::OnApplyShape(Material& material) const {
    // The shader takes the root again: a radius of 0.5 goes out as 0.25.
    material.setFloat(maskRadiusSquareID, square(circleRadius));
}

void CircleMask::Describe(Fields<CircleMask>& fields) {
    fields.add("circleRadius", &CircleMask::circleRadius);
}

void MaskImage::OnApplyShape(Material& material) const {
    if (maskSprite && maskSprite->texture()) material.setTexture(maskTextureID, maskSprite->texture());
}

void MaskImage::Describe(Fields<MaskImage>& fields) {
    fields.add("maskSprite", &MaskImage::maskSprite);
}

}  // namespace Tarvik
