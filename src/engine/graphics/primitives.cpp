/// The meshes that content asks for by name.
#include <cmath>
#include <map>
#include <string>

#include "engine/core/text.h"
#include "engine/graphics/mesh.h"

namespace Engine {
namespace {

constexpr std::uint32_t kSegments = 24;    // around the vertical axis
constexpr std::int32_t kQuarterRings = 6;  // from a pole to the equator
constexpr float kRadius = 0.5f;

/// A point on the outline of a turned shape; x runs away from the axis and y along it.
struct OutlinePoint {
    Vector2 position;
    Vector2 normal;
};

// Gathers the vertices and triangles of one mesh. `face` and `turn` append to what is there and
// return the shape, so calls can be chained. Parts do not share vertices, so each keeps its own
// normals where it meets another.
class Shape {
public:
    // Adds a square with sides of 1. `normal` and `up` have to be unit vectors at right angles, or
    // their cross product is shorter than 1 and the square narrows. The indices are appended
    // before the vertices because they start at the current vertex count.
    Shape& face(Vector3 centre, Vector3 normal, Vector3 up) {
        const Vector3 right = cross(normal, up);
        appendQuadIndices(indices_, vertices_.size());
        for (const Vector2& uv : kQuadCorners)
            vertices_.push_back(
                {.position = centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), .uv0 = uv, .normal = normal});
        return *this;
    }

    /// Turns an outline, given from bottom to top, about the vertical axis.
    Shape& turn(const std::vector<OutlinePoint>& outline) {
        // An outline needs at least two points, since v is divided by `rings - 1`.
        const auto rings = static_cast<std::uint32_t>(outline.size());
        for (std::uint32_t ring = 0; ring < rings; ++ring) {
            const auto [position, normal] = outline[ring];
            // Runs one past the last segment, giving 25 vertices a ring. The first and last share
            // a place but have u = 0 and u = 1; with a shared vertex the last strip would run the
            // texture backwards.
            for (std::uint32_t segment = 0; segment <= kSegments; ++segment) {
                const Vector2 uv{static_cast<float>(segment) / kSegments,
                                 static_cast<float>(ring) / static_cast<float>(rings - 1)};
                const float x = std::cos(2 * kPi * uv.x), z = std::sin(2 * kPi * uv.x);
                const auto index = static_cast<std::uint32_t>(vertices_.size());
                vertices_.push_back({.position = {x * position.x, position.y, z * position.x},
                                     .uv0 = uv,
                                     .normal = {x * normal.x, normal.y, z * normal.x}});
                // Joins this vertex to the one before it and the two below them. Vertex 26, the
                // second of the second ring, gives the corners 0, 25, 26 and 1.
                if (ring > 0 && segment > 0) quad(index - kSegments - 2, index - 1, index, index - kSegments - 1);
            }
        }
        return *this;
    }

    AssetRef<Mesh> toMesh() const {
        auto mesh = makeAsset<Mesh>();
        mesh->setGeometry(vertices_, {indices_});
        return mesh;
    }

private:
    // The corners go around the quad in order; both triangles keep that order and so face the same
    // way.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        indices_.insert(indices_.end(), {a, b, c, a, c, d});
    }

    std::vector<Vertex> vertices_;
    Mesh::Indices indices_;
};

Shape cube() {
    Shape shape;
    for (const Vector3& side : {Vector3{1, 0, 0}, Vector3{-1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 0, -1}})
        shape.face(side * kRadius, side, {0, 1, 0});
    // Lids need another up than the sides: the cross product of two vertical vectors is zero,
    // which would flatten the face to a line.
    for (const Vector3& lid : {Vector3{0, 1, 0}, Vector3{0, -1, 0}}) shape.face(lid * kRadius, lid, {0, 0, 1});
    return shape;
}

/// Two half spheres whose centres lie `reach` below and above the origin.
Shape capsule(float reach) {
    std::vector<OutlinePoint> outline;
    for (std::int32_t ring = -kQuarterRings; ring <= kQuarterRings; ++ring) {
        // Ring -6 is the bottom pole, 0 the equator and 6 the top pole, in steps of 15 degrees.
        const float latitude = kPi / 2 * static_cast<float>(ring) / kQuarterRings;
        const Vector2 normal{std::cos(latitude), std::sin(latitude)};
        // With a reach, the equator goes in twice, and the strip between the two copies is the
        // straight wall. `capsule(0.5f)` has 14 rings from y = -1 to 1; `capsule(0)` has 13, as a
        // doubled equator would only add a strip without height.
        if (ring < 0 || (ring == 0 && reach > 0)) outline.push_back({normal * kRadius - Vector2{0, reach}, normal});
        if (ring >= 0) outline.push_back({normal * kRadius + Vector2{0, reach}, normal});
    }
    return Shape().turn(outline);
}

// Bottom, wall and top are turned separately so that the rims get two normals and stay sharp. The
// path goes out from the axis, up and back in, which keeps the triangles of all three facing
// outwards.
Shape cylinder() {
    return Shape()
        .turn({{{0, -kRadius}, {0, -1}}, {{kRadius, -kRadius}, {0, -1}}})
        .turn({{{kRadius, -kRadius}, {1, 0}}, {{kRadius, kRadius}, {1, 0}}})
        .turn({{{kRadius, kRadius}, {0, 1}}, {{0, kRadius}, {0, 1}}});
}

}  // namespace

AssetRef<Mesh> Mesh::primitive(std::string_view name) {
    // Built together on the first call; later calls hand out the same meshes, so a change to one
    // shows wherever it is used.
    static const auto meshes = [] {
        const std::map<std::string, AssetRef<Mesh>, std::less<>> all = {
            {"cube", cube().toMesh()},
            {"sphere", capsule(0).toMesh()},
            {"capsule", capsule(kRadius).toMesh()},
            {"cylinder", cylinder().toMesh()},
            {"quad", Shape().face({0, 0, 0}, {0, 0, -1}, {0, 1, 0}).toMesh()},
            {"plane", Shape().face({0, 0, 0}, {0, 1, 0}, {0, 0, 1}).toMesh()},
        };
        for (const auto& [key, mesh] : all) mesh->setName(key);
        return all;
    }();
    const auto found = meshes.find(lowerCased(name));
    return found != meshes.end() ? found->second : nullptr;
}

}  // namespace Engine
