/// How components hand their triangles to the renderer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/vertex.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class Texture;

/// One draw call. It owns nothing: what it points at has to stay as it is until the camera has finished.
struct Batch {
    std::span<const Vertex> vertices;
    std::span<const std::uint32_t> indices;  // three a triangle
    const Material* material = nullptr;      // null is plain `Shader::kTransparent`
    const Texture* texture = nullptr;        // takes the place of the material's main texture
    std::optional<Rect> clip;                // in the x and y of the vertices
    Matrix4 toWorld{1};
    const Mesh* mesh = nullptr;  // the owner of both spans, whose copy then stays on the device
    bool lines = false;          // two indices a line

    static Batch of(const Mesh& mesh, std::int32_t subMesh, const Material* material, const Matrix4& toWorld);
    const Material& materialOrDefault() const;
};

/// From back to front: "Background" -1, "Default" 0, "Foreground" 1 and "UI" 2.
namespace SortingLayers {

/// An unknown name or id is an error.
std::int32_t idOf(std::string_view name);
std::string nameOf(std::int32_t id);

}  // namespace SortingLayers

/// A component that shows in the picture while it is enabled. Opaque drawables come first; blended ones follow by
/// sorting layer, then by sorting order, then from far to near. One drawable's batches keep their order.
class Drawable : public Component {
public:
    std::int32_t sortingLayerId() const { return sortingLayer_; }
    void setSortingLayerId(std::int32_t id);
    std::string sortingLayerName() const { return SortingLayers::nameOf(sortingLayer_); }
    void setSortingLayerName(std::string_view name) { sortingLayer_ = SortingLayers::idOf(name); }

    std::int32_t sortingOrder = 0;

    /// Appends what `camera` should draw; asked only by cameras whose culling mask holds the object's layer, and
    /// never while nothing is being drawn.
    virtual void OnDraw(const Camera& camera, std::vector<Batch>& batches) = 0;
    /// Appends what goes straight onto the screen after all cameras. The world of these batches is the screen:
    /// one unit a pixel, from the bottom-left corner.
    virtual void OnDrawOnScreen(std::vector<Batch>& /*batches*/) {}

    static void Describe(Fields<Drawable>& fields);

private:
    std::int32_t sortingLayer_ = 0;
};

}  // namespace Engine
