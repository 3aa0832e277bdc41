#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "framework/prelude.h"

namespace Tarvik {

class PolygonImage;

/// The spokes of a chart, as fractions of its radius.
struct PolygonImageEdge {
    std::vector<float> m_Weights;

    std::int32_t EdgeCount() const { return static_cast<std::int32_t>(m_Weights.size()); }
    const std::vector<float>& Weights() const { return m_Weights; }

    /// An index outside the list changes no weight, and a rank outside 1 to 5 no colour.
    void setvalue(std::int32_t index, float value, std::int32_t Rank, PolygonImage& polygonImage);

    static void Describe(Fields<PolygonImageEdge>& fields);
};

/// A radar chart around its pivot. The first spoke points up and the others follow counter-clockwise.
class PolygonImage final : public Graphic, public RaycastFilter {
public:
    Ref<PolygonImage> current;
    /// With fewer than three weights the chart is a plain rectangle.
    std::optional<PolygonImageEdge> edgeWeights;

    /// Sets one weight, counted from 0, and gives the whole chart the colour of a rank.
    void setvalue(std::int32_t index, float value, std::int32_t rank);

    const AssetRef<Texture>& texture() const { return m_Texture; }
    void setTexture(const AssetRef<Texture>& texture) { change(m_Texture, texture); }
    AssetRef<Texture> mainTexture() const override { return m_Texture ? m_Texture : Graphic::mainTexture(); }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;
    void OnAfterDeserialize() {}
    void OnBeforeSerialize() {}

    static void Describe(Fields<PolygonImage>& fields);

private:
    void OnPopulateMesh(UiMesh& mesh) override;
    std::int32_t edgeCount() const { return edgeWeights ? edgeWeights->EdgeCount() : 0; }
    /// The index wraps round.
    Vector2 corner(std::int32_t index) const;

    AssetRef<Texture> m_Texture;
};

}  // namespace Tarvik
