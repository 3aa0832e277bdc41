/// The triangles of one graphic, in its local coordinates, as its rebuild fills them in.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/vertex.h"

namespace Engine {

class UiMesh {
public:
    void clear();

    /// Returns the new vertex's index.
    std::int32_t addVertex(const Vertex& vertex);
    std::int32_t addVertex(Vector2 position, Color32 color, Vector2 uv);
    /// An index that names no vertex is an error.
    void addTriangle(std::int32_t a, std::int32_t b, std::int32_t c);
    /// The corners in order round the quad, either way.
    void addQuad(std::span<const Vertex, 4> corners);
    /// Bottom-left, top-left, top-right, bottom-right.
    void addRect(const Rect& rect, Color32 color, const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});

    std::int32_t vertexCount() const { return static_cast<std::int32_t>(vertices_.size()); }
    const Vertex& vertex(std::int32_t index) const;

    std::span<Vertex> vertices() { return vertices_; }
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
