/*
 * Draws a radar chart as triangles round the pivot, one for each pair of neighbouring spokes. A
 * weight set through setvalue goes into the edge list, which also recolours the chart, and the
 * mesh is then marked for a rebuild. With three weights or more, the mesh and the pointer test
 * take their points from the same corner function, so a click in a notch between spokes misses.
 */
#include "ui/widgets/polygon_image.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/scene/fields.h"

namespace Tarvik {
namespace {

constexpr Color kRankColors[] = {
    {0.53f, 0.53f, 0.53f, 0.7f}, {0.24f, 0.67f, 0.86f, 0.7f}, {0.31f, 0.53f, 0.93f, 0.7f},
    {0.97f, 0.55f, 0.08f, 0.7f}, {0.69f, 0.25f, 0.87f, 0.7f},
};

/// Whether the triangle of the origin, `a` and `b` holds the point. Its edges count; one without area holds nothing.
bool sectorContains(Vector2 a, Vector2 b, Vector2 point) {
    // Solves point = u * a + v * b. For a = (0,2), b = (-2,0) and the point (-0.5,0.5), u and v
    // are both 4 / 16 = 0.25, and their sum of 0.5 is inside.
    const float aa = dot(a, a), ab = dot(a, b), bb = dot(b, b), ap = dot(a, point), bp = dot(b, point);
    const float determinant = aa * bb - ab * ab;
    // A spoke of weight 0 leaves its two triangles without area, and the division below would
    // fail.
    if (determinant == 0) return false;
    const float inverse = 1 / determinant;
    const float u = (bb * ap - ab * bp) * inverse;
    const float v = (aa * bp - ab * ap) * inverse;
    return u >= 0 && v >= 0 && u + v <= 1;
}

}  // namespace

void PolygonImageEdge::setvalue(std::int32_t index, float value, std::int32_t Rank, PolygonImage& polygonImage) {
    if (Rank >= 1 && Rank <= std::ssize(kRankColors)) polygonImage.setColor(kRankColors[Rank - 1]);
    if (index >= 0 && index < EdgeCount()) m_Weights[static_cast<std::size_t>(index)] = value;
}

void PolygonImageEdge::Describe(Fields<PolygonImageEdge>& fields) {
    fields.add("m_Weights", &PolygonImageEdge::m_Weights);
}

void PolygonImage::setvalue(std::int32_t index, float value, std::int32_t rank) {
    current = this;
    if (edgeWeights) edgeWeights->setvalue(index, value, rank, *this);
    SetVerticesDirty();
}

Vector2 PolygonImage::corner(std::int32_t index) const {
    // The last edge asks for corner edgeCount(), which is corner 0 again. Callers must have at
    // least one weight, or this divides by zero.
    index %= edgeCount();
    const Vector2 size = rectTransform().size();
    const float reach = std::min(size.x, size.y) * 0.5f * edgeWeights->m_Weights[static_cast<std::size_t>(index)];
    // Four weights give 90, 180, 270 and 360 degrees: up, left, down, right.
    const float angle =
        (static_cast<float>(index) * (360.0f / static_cast<float>(edgeCount())) + 90) * kDegreesToRadians;
    return {reach * std::cos(angle), reach * std::sin(angle)};
}

void PolygonImage::OnPopulateMesh(UiMesh& mesh) {
    if (edgeCount() < 3) return Graphic::OnPopulateMesh(mesh);
    const Color32 fill = toColor32(color());
    for (std::int32_t edge = 0; edge < edgeCount(); ++edge) {
        const std::int32_t first = mesh.addVertex({0, 0}, fill, {0, 0});
        // Triangles share no vertices, because a corner has the texture coordinates (0,1) in one
        // triangle and (1,0) in the next.
        mesh.addVertex(corner(edge + 1), fill, {0, 1});
        mesh.addVertex(corner(edge), fill, {1, 0});
        mesh.addTriangle(first, first + 1, first + 2);
    }
}

bool PolygonImage::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    if (!raycastTarget) return false;
    const std::optional<Vector2> point = rectTransform().screenToLocal(screenPoint, eventCamera);
    for (std::int32_t edge = 0; point && edge < edgeCount(); ++edge)
        if (sectorContains(corner(edge), corner(edge + 1), *point)) return true;
    return false;
}

void PolygonImage::Describe(Fields<PolygonImage>& fields) {
    fields.add("m_Texture", &PolygonImage::m_Texture).add("edgeWeights", &PolygonImage::edgeWeights);
}

}  // namespace Tarvik
