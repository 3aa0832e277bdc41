#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/color32.h"

namespace Engine {

/// The one vertex layout of meshes, text, particles and the UI. A front face winds clockwise.
struct Vertex {
    Vector3 position{0, 0, 0};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0{0, 0};  // (0, 0) is a texture's bottom-left corner
    Vector2 uv1{0, 0};
    Vector2 uv2{0, 0};
    Vector2 uv3{0, 0};
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
};

/// The corners of the unit square, clockwise from the bottom-left.
inline constexpr Vector2 kQuadCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

/// Appends the two triangles of the four vertices from `first` on.
inline void appendQuadIndices(std::vector<std::uint32_t>& indices, std::size_t first) {
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(static_cast<std::uint32_t>(first) + corner);
}

}  // namespace Engine
