/*
 * Holds triangle geometry with an optional skin, and builds it from code, from other meshes or
 * from content. All three ways end in `setGeometry`, which checks the indices, joins the
 * sub-meshes into one list and measures the bounds. It also drops the skin, so `setSkin` must come
 * after it. Loading first collects plain lists in `written_`, and `OnLoaded` turns them into
 * vertices, normals and bone weights.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "engine/core/error.h"
#include "engine/scene/fields.h"

namespace Engine {
namespace {

/// Gives each vertex the mean direction of the triangles that use it.
void smoothNormals(std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
    for (Vertex& vertex : vertices) vertex.normal = kZero;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Normalized before it is added, so a large triangle counts no more than a small one.
        // Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1); the opposite winding flips it.
        const Vector3 normal = normalized(cross(b.position - a.position, c.position - a.position));
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) vertex.normal = normalized(vertex.normal);
}

}  // namespace

void Mesh::setGeometry(std::vector<Vertex> vertices, const std::vector<Indices>& subMeshes) {
    Indices indices;
    std::vector<std::size_t> ends;
    for (const Indices& subMesh : subMeshes) {
        if (subMesh.size() % 3 != 0)
            throw Error("Mesh \"{}\": {} indices are not whole triangles", name(), subMesh.size());
        for (const std::uint32_t index : subMesh)
            if (index >= vertices.size())
                throw Error("Mesh \"{}\": index {} is beyond its {} vertices", name(), index, vertices.size());
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
        // Sub-meshes of 6 and 3 indices give the ends 6 and 9.
        ends.push_back(indices.size());
    }

    // Members change only from here on, so a list refused above leaves the mesh as it was.
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    subMeshEnds_ = std::move(ends);
    boneWeights_.clear();
    boneCount_ = 0;

    // Starts from a real vertex; starting from zero would stretch the box to the origin. A mesh
    // without vertices gets a box of no size.
    boundsMin_ = boundsMax_ = vertices_.empty() ? Vector3{0, 0, 0} : vertices_.front().position;
    for (const Vertex& vertex : vertices_) {
        boundsMin_ = glm::min(boundsMin_, vertex.position);
        boundsMax_ = glm::max(boundsMax_, vertex.position);
    }
    // Tells holders of a copy, such as the table in `Gl::Copies`, that theirs is stale.
    revision_.advance();
}

void Mesh::setSkin(std::vector<BoneWeight> weights, std::int32_t boneCount) {
    if (weights.size() != vertices_.size())
        throw Error("Mesh \"{}\" has {} vertices but {} bone weights", name(), vertices_.size(), weights.size());
    // All four slots are checked, even those with no weight, so unused slots must still name an
    // existing bone; zero serves.
    for (const BoneWeight& weight : weights)
        for (const std::int32_t bone : weight.bones)
            if (bone < 0 || bone >= boneCount)
                throw Error("Mesh \"{}\": bone {} is not among its {} bones", name(), bone, boneCount);
    boneWeights_ = std::move(weights);
    boneCount_ = boneCount;
}

void Mesh::combine(std::span<const CombineEntry> entries) {
    std::vector<Vertex> vertices;
    std::vector<BoneWeight> weights;
    Indices combined;
    std::int32_t bones = 0;
    std::uint32_t firstVertex = 0;

    // Later sources are renumbered past the earlier ones. After a source with 4 vertices and 2
    // bones, the next one's index 2 becomes 6 and its bone 1 becomes 3.
    const auto appendSource = [&](const Mesh& source) {
        firstVertex = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), source.vertices_.begin(), source.vertices_.end());
        for (BoneWeight weight : source.boneWeights_) {
            for (std::int32_t& bone : weight.bones) bone += bones;
            weights.push_back(weight);
        }
        // Also keeps one weight for each vertex, which `setSkin` demands.
        weights.resize(vertices.size());  // a source without a skin follows no bone
        bones += source.boneCount_;
    };

    const CombineEntry* previous = nullptr;
    for (const CombineEntry& entry : entries) {
        if (!entry.mesh) throw Error("A mesh to be combined is missing");
        // Sub-meshes of one mesh share its vertices as long as their numbers rise: entries 0, 1
        // append it once, while 0, 0 or 1, 0 append it twice.
        if (!previous || previous->mesh != entry.mesh || previous->subMesh >= entry.subMesh) appendSource(*entry.mesh);
        for (const std::uint32_t index : entry.mesh->indices(entry.subMesh)) combined.push_back(firstVertex + index);
        previous = &entry;
    }

    // Everything was gathered in local lists, so this mesh may itself be among the sources.
    setGeometry(std::move(vertices), {combined});
    if (bones > 0) setSkin(std::move(weights), bones);
}

std::span<const std::uint32_t> Mesh::indices(std::int32_t subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) throw Error("Mesh \"{}\" has no sub-mesh {}", name(), subMesh);
    const auto position = static_cast<std::size_t>(subMesh);
    // With ends 6 and 9, sub-mesh 1 starts at 6 and holds 3 indices.
    const std::size_t start = position == 0 ? 0 : subMeshEnds_[position - 1];
    return indices().subspan(start, subMeshEnds_[position] - start);
}

void Mesh::Describe(Fields<Mesh>& fields) {
    const auto add = [&fields]<class List>(std::string_view name, List Written::* list) {
        fields.add(
            name, [list](const Mesh& mesh) { return mesh.written_.*list; },
            [list](Mesh& mesh, List value) { mesh.written_.*list = std::move(value); });
    };
    add("positions", &Written::positions);
    add("uvs", &Written::uvs);
    add("triangles", &Written::triangles);
    add("bones", &Written::bones);
}

void Mesh::OnLoaded() {
    // Taking the lists leaves `written_` empty, so a second call returns early and keeps the
    // geometry, as it does for a mesh that content gave no lists.
    const Written written = std::exchange(written_, {});
    if (written.positions.empty() && written.triangles.empty()) return;
    if (!written.uvs.empty() && written.uvs.size() != written.positions.size())
        throw Error("Mesh \"{}\" has {} positions but {} uvs", name(), written.positions.size(), written.uvs.size());

    std::vector<Vertex> vertices(written.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].position = written.positions[i];
    for (std::size_t i = 0; i < written.uvs.size(); ++i) vertices[i].uv0 = written.uvs[i];
    setGeometry(std::move(vertices), written.triangles);
    // Needs the checks of `setGeometry` first, since it reads indices in threes without testing
    // them.
    smoothNormals(vertices_, indices_);

    if (written.bones.empty()) return;
    std::vector<BoneWeight> weights;
    weights.reserve(written.bones.size());
    // Each vertex follows its one bone fully, with weight 1.
    for (const std::int32_t bone : written.bones) weights.push_back({{bone}, {1}});
    // The bone count is the highest number used plus one: bones 0, 2, 1 give 3. The return above
    // matters here, as an empty list has no maximum.
    setSkin(std::move(weights), std::ranges::max(written.bones) + 1);
}

void FieldCodec<AssetRef<Mesh>>::read(AssetRef<Mesh>& mesh, const DataNode& data) {
    // Primitive names are tried first, so they win over a file of the same name.
    mesh = data.isString() ? Mesh::primitive(data.asString()) : nullptr;
    if (!mesh) mesh = assetCast<Mesh>(data.asAsset(Types::of<Mesh>()));
}

}  // namespace Engine
