/*
 * Builds a graphic's mesh lazily: changes only set dirty_, and mesh() rebuilds when that is set or
 * when the rectangle, scale or source version differs from the last build. The mesh version rises
 * with each rebuild and new tint, so a reader can compare numbers instead of vertices. Enabling or
 * disabling graphics and clips marks the canvas structure as changed.
 */
#include "engine/ui/graphic.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine {

void Graphic::setColor(Color color) {
    if (std::exchange(color_, color) == color) return;
    dirty_ = true;
    if (isActive()) SetVerticesDirty();
}

void Graphic::setTint(Color tint) {
    if (std::exchange(tint_, tint) != tint) ++meshVersion_;
}

AssetRef<Texture> Graphic::mainTexture() const {
    const AssetRef<Texture> texture = material_ ? material_->mainTexture() : nullptr;
    return texture ? texture : Texture::white();
}

Canvas* Graphic::canvas() const {
    // An object that has never been active hears nothing of being moved.
    if (canvasFoundIn_ != Canvas::structureVersion() || !canvas_ || !isActive()) {
        canvas_ = Canvas::above(transform());
        canvasFoundIn_ = Canvas::structureVersion();
    }
    return canvas_.get();
}

float Graphic::pixelsPerUnit() const {
    const Canvas* drawer = canvas();
    return drawer ? drawer->scaleFactor() : 1.0f;
}

Vector2 Graphic::pixelAdjusted(Vector2 point) const {
    const float scale = pixelsPerUnit();
    // At scale 2, 1.3 becomes 2.6 pixels, rounds to 3 and returns as 1.5.
    return glm::round(point * scale) / scale;
}

void Graphic::SetVerticesDirty() {
    dirty_ = true;
}

const UiMesh& Graphic::mesh() {
    const Surroundings now{rectTransform().rect(), pixelsPerUnit(), sourceVersion()};
    if (now != builtIn_) Log::guarded([this] { SetVerticesDirty(); });
    if (!dirty_) return mesh_;

    // Glyphs do not scale evenly, so a new scale may change the room that the graphic asks for.
    if (builtIn_.pixelsPerUnit != 0.0f && builtIn_.pixelsPerUnit != now.pixelsPerUnit) Layout::markDirty(transform());
    rebuild();
    // The source version is asked for again because building may itself have raised it; the older
    // number would force another rebuild.
    builtIn_ = {now.rect, now.pixelsPerUnit, sourceVersion()};
    return mesh_;
}

void Graphic::rebuild() {
    mesh_.clear();
    const bool built = Log::guarded([this] {
        // A negative size skips the graphic's own shape, but the modifiers still run on the empty
        // mesh.
        if (const Vector2 size = rectTransform().size(); size.x >= 0.0f && size.y >= 0.0f) OnPopulateMesh(mesh_);
        for (MeshModifier* modifier : sceneObject().findComponents<MeshModifier>())
            if (modifier->isActive()) modifier->ModifyMesh(mesh_);
    });
    if (!built) mesh_.clear();
    // Cleared after a failure too, so a mesh that throws is not retried until something changes.
    dirty_ = false;
    ++meshVersion_;
}

void Graphic::OnPopulateMesh(UiMesh& mesh) {
    mesh.addRect(rectTransform().rect(), toColor32(color_));
}

void Graphic::markChanged() {
    dirty_ = true;
    if (!isActive()) return;
    Layout::markDirty(transform());
    SetVerticesDirty();
}

void Graphic::OnEnable() {
    Canvas::markStructureDirty();
    markChanged();
}

void Graphic::OnDisable() {
    Canvas::markStructureDirty();
    Layout::markDirty(transform());
}

Graphic* MeshModifier::graphic() const {
    return sceneObject().findComponent<Graphic>();
}

void MeshModifier::OnEnable() {
    if (Graphic* modified = graphic(); modified && modified->isActive()) modified->SetVerticesDirty();
}

void MeshModifier::OnDisable() {
    // The qualified name skips a derived class's OnEnable, which must not run on disabling.
    MeshModifier::OnEnable();
}

void RectClip::OnEnable() {
    Canvas::markStructureDirty();
}

void RectClip::OnDisable() {
    Canvas::markStructureDirty();
}

}  // namespace Engine
