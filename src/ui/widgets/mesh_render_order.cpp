/*
 * Copies a sorting layer and an order onto the renderer of the same object, at creation and again
 * when a tool asks; without a renderer nothing changes.
 */
#include "ui/widgets/mesh_render_order.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace Tarvik {

void MeshRenderOrder::OnCreate() {
    applyTo(sceneObject().findComponent<Renderer>());
}

void MeshRenderOrder::OnValidate() {
    Log::info("-------->OnValidate111");
    Renderer* renderer = sceneObject().findComponent<Renderer>();
    applyTo(renderer);
    if (renderer && spriteTarget) Log::info("-------->OnValidate");
}

void MeshRenderOrder::OnReset() {
    // Looks for a MeshRenderer only, so another kind of renderer is left alone here.
    applyTo(sceneObject().findComponent<MeshRenderer>());
}

void MeshRenderOrder::applyTo(Renderer* renderer) const {
    if (!renderer) return;
    // Without a target the renderer keeps its layer, yet still takes the order.
    if (spriteTarget) renderer->setSortingLayerId(spriteTarget->sortingLayerId());
    renderer->sortingOrder = orderInLayer;
}

void MeshRenderOrder::Describe(Fields<MeshRenderOrder>& fields) {
    fields.add("spriteTarget", &MeshRenderOrder::spriteTarget).add("orderInLayer", &MeshRenderOrder::orderInLayer);
}

}  // namespace Tarvik
