/// What a canvas draws, and the components that reshape it, clip it or narrow where it is hit.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

class Canvas;

/// A mesh in a rectangle. It is rebuilt only after a change, at the end of the frame or when it is asked for.
class Graphic : public UiComponent {
public:
    Color color() const { return color_; }
    void setColor(Color color);

    /// Multiplies the colour without a rebuild; a control shows its state with it.
    Color tint() const { return tint_; }
    void setTint(Color tint);

    /// Null draws with `Shader::kTransparent`.
    const AssetRef<Material>& material() const { return material_; }
    void setMaterial(AssetRef<Material> material) { material_ = std::move(material); }

    /// The material's main texture, or else white. The canvas asks in every frame, so a change needs no notice.
    virtual AssetRef<Texture> mainTexture() const;

    bool raycastTarget = true;

    /// The canvas that draws it, or null.
    Canvas* canvas() const;
    /// Screen pixels to one unit of the canvas; 1 without a canvas.
    float pixelsPerUnit() const;
    /// The nearest local point that is a whole number of pixels from the pivot.
    Vector2 pixelAdjusted(Vector2 point) const;

    /// Marks the mesh for a rebuild. The toolkit calls it after every change that shows, a new size included.
    virtual void SetVerticesDirty();

    /// Up to date, with the modifiers applied. What a rebuild throws is logged and leaves the mesh empty.
    const UiMesh& mesh();
    /// Differs after every rebuild and every new tint.
    std::uint32_t meshVersion() const { return meshVersion_; }

    /// Whether the canvas should draw the pivot on a whole pixel.
    virtual bool snapsToPixels() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<Graphic>& fields);

protected:
    /// Fills the empty mesh; by default with the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(UiMesh& mesh);
    /// A new number forces a rebuild: for a mesh that depends on something shared, such as a font's texture.
    virtual std::uint32_t sourceVersion() const { return 0; }

    /// Sets a value that shows, and that a layout may depend on.
    template <class T>
    void change(T& value, const T& to) {
        if (value == to) return;
        value = to;
        markChanged();
    }

private:
    /// What a mesh is built from besides the graphic's own fields.
    struct Surroundings {
        Rect rect;
        float pixelsPerUnit = 0.0f;
        std::uint32_t sourceVersion = 0;

        bool operator==(const Surroundings&) const = default;
    };

    void markChanged();
    void rebuild();

    Color color_ = kWhite;
    Color tint_ = kWhite;
    AssetRef<Material> material_;
    UiMesh mesh_;
    Surroundings builtIn_;
    std::uint32_t meshVersion_ = 0;
    bool dirty_ = true;
    mutable Ref<Canvas> canvas_;
    mutable std::uint32_t canvasFoundIn_ = 0;  // a structure version
};

/// Changes the mesh of the graphic beside it after each rebuild, while it is enabled.
class MeshModifier : public UiComponent {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

    /// Null when the object has none.
    Graphic* graphic() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// A component that has this can refuse presses on the graphic of its own object.
class RaycastFilter {
public:
    /// `eventCamera` is null for an overlay canvas.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;

protected:
    ~RaycastFilter() = default;
};

/// The graphics below it are drawn, and are hit, only inside the upright box around its rectangle.
class RectClip final : public UiComponent {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
