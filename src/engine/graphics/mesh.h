#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/revision.h"
#include "engine/graphics/vertex.h"
#include "engine/scene/asset.h"
#include "engine/scene/field_codecs.h"

namespace Engine {

/// The bones, by position in the renderer's list, that carry one vertex.
struct BoneWeight {
    std::array<std::int32_t, 4> bones{};
    std::array<float, 4> weights{};
};

/// Triangles over shared vertices, in sub-meshes that are each drawn with a material of their own.
class Mesh final : public Asset {
public:
    using Indices = std::vector<std::uint32_t>;

    struct CombineEntry {
        AssetRef<Mesh> mesh;
        std::int32_t subMesh = 0;
    };

    /// "cube", "sphere", "cylinder" (all one unit across), "capsule" (two tall), and the unit squares "quad" (seen
    /// from -z) and "plane" (seen from above), in any letter case. Null for any other name.
    static AssetRef<Mesh> primitive(std::string_view name);

    /// An index that names no vertex, or a list that is not whole triangles, is an error. Drops the skin.
    void setGeometry(std::vector<Vertex> vertices, const std::vector<Indices>& subMeshes);
    /// One weight for each vertex, over `boneCount` bones.
    void setSkin(std::vector<BoneWeight> weights, std::int32_t boneCount);

    /// Becomes one sub-mesh holding all the entries, untransformed. Each source's bones follow those of the source
    /// before it; successive sub-meshes of one mesh count as one source.
    void combine(std::span<const CombineEntry> entries);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::int32_t vertexCount() const { return static_cast<std::int32_t>(vertices_.size()); }
    std::int32_t subMeshCount() const { return static_cast<std::int32_t>(subMeshEnds_.size()); }
    std::span<const std::uint32_t> indices() const { return indices_; }
    std::span<const std::uint32_t> indices(std::int32_t subMesh) const;
    std::span<const BoneWeight> boneWeights() const { return boneWeights_; }
    std::int32_t boneCount() const { return boneCount_; }

    /// The corners of the box around all vertices.
    Vector3 boundsMin() const { return boundsMin_; }
    Vector3 boundsMax() const { return boundsMax_; }
    const Revision& revision() const { return revision_; }

    static void Describe(Fields<Mesh>& fields);
    void OnLoaded() override;

private:
    /// The lists as content writes them; empty once it has been read.
    struct Written {
        std::vector<Vector3> positions;
        std::vector<Vector2> uvs;
        std::vector<Indices> triangles;
        std::vector<std::uint16_t> bones;  // the one bone of each vertex
    };

    Written written_;
    std::vector<Vertex> vertices_;
    Indices indices_;
    std::vector<std::size_t> subMeshEnds_;
    std::vector<BoneWeight> boneWeights_;
    std::int32_t boneCount_ = 0;
    Vector3 boundsMin_{0, 0, 0};
    Vector3 boundsMax_{0, 0, 0};
    Revision revision_;
};

/// Content names a primitive or a file, or writes the mesh in place.
template <>
struct FieldCodec<AssetRef<Mesh>> {
    static void read(AssetRef<Mesh>& mesh, const DataNode& data);
};

}  // namespace Engine
