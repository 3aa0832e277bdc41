#include "engine/ui/ui_mesh.h"

#include <array>

#include "engine/core/error.h"

namespace Engine {

void UiMesh::clear() {
    vertices_.clear();
    indices_.clear();
}

std::int32_t UiMesh::addVertex(const Vertex& vertex) {
    vertices_.push_back(vertex);
    return vertexCount() - 1;
}

std::int32_t UiMesh::addVertex(Vector2 position, Color32 color, Vector2 uv) {
    return addVertex({{position, 0.0f}, color, uv});
}

void UiMesh::addTriangle(std::int32_t a, std::int32_t b, std::int32_t c) {
    for (const std::int32_t index : {a, b, c})
        if (index < 0 || index >= vertexCount()) throwBadIndex("vertex", index, vertices_.size());
    for (const std::int32_t index : {a, b, c}) indices_.push_back(static_cast<std::uint32_t>(index));
}

void UiMesh::addQuad(std::span<const Vertex, 4> corners) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UiMesh::addRect(const Rect& rect, Color32 color, const Rect& uv) {
    const auto corner = [&](float x, float y) {
        return Vertex{{rect.min() + rect.size() * Vector2(x, y), 0.0f}, color, uv.min() + uv.size() * Vector2(x, y)};
    };
    addQuad(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

const Vertex& UiMesh::vertex(std::int32_t index) const {
    return elementAt(vertices_, index, "vertex");
}

}  // namespace Engine
