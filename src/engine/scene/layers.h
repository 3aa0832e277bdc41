/// The 32 layers by which cameras and casts choose objects. Layer 0 is "Default" and layer 5 "UI".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/field_codecs.h"

namespace Engine {

namespace Layers {

inline constexpr std::int32_t kCount = 32;
inline constexpr std::int32_t kUi = 5;

/// Layers need no declaring: a new name takes the next free layer, from 8 on.
std::int32_t byName(std::string_view name);

/// Empty for a layer without a name.
const std::string& nameOf(std::int32_t layer);

}  // namespace Layers

/// A set of layers. Content writes it as "Everything", as a list of names, or as {"except": [names]}.
struct LayerMask {
    std::uint32_t bits = ~0U;

    static LayerMask of(std::string_view name) { return {1U << Layers::byName(name)}; }
    bool contains(std::int32_t layer) const { return ((bits >> layer) & 1U) != 0; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldCodec<LayerMask> {
    static void read(LayerMask& mask, const DataNode& data);
};

}  // namespace Engine
