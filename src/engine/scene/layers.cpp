/*
 * Keeps one table of layer names for the whole process, in which a name's index is its layer, and
 * reads masks by turning each listed name into a bit. Reading a mask can therefore claim layers
 * for new names.
 */
#include "engine/scene/layers.h"

#include <array>

#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr std::int32_t kFirstFreeLayer = 8;

std::array<std::string, Layers::kCount>& layerNames() {
    static std::array<std::string, Layers::kCount> names{"Default", "", "", "", "", "UI"};
    return names;
}

std::uint32_t readLayerList(const DataNode& data) {
    std::uint32_t bits = 0;
    for (const DataNode& name : data.items()) bits |= LayerMask::of(name.asString()).bits;
    return bits;
}

}  // namespace

std::int32_t Layers::byName(std::string_view name) {
    // An empty name would match the first unnamed slot, layer 1.
    if (name.empty()) throw Error("a layer's name is empty");
    auto& names = layerNames();
    auto layer = std::ranges::find(names, name);
    if (layer == names.end()) {
        // Slots 1 to 4, 6 and 7 are passed over, so the first new name gets 8, the next 9, up to
        // 31.
        layer = std::find(names.begin() + kFirstFreeLayer, names.end(), "");
        if (layer == names.end()) throw Error("no layer is left for \"{}\"", name);
        *layer = name;
    }
    return static_cast<std::int32_t>(layer - names.begin());
}

const std::string& Layers::nameOf(std::int32_t layer) {
    return elementAt(layerNames(), layer, "layer");
}

void FieldCodec<LayerMask>::read(LayerMask& mask, const DataNode& data) {
    if (data.isObject()) {
        data.allowOnly({"except"});
        // {"except": ["UI"]} gives ~(1 << 5), every layer but 5.
        mask.bits = ~readLayerList(data["except"]);
    } else {
        mask = data.isString() && data.asString() == "Everything" ? LayerMask{} : LayerMask{readLayerList(data)};
    }
}

}  // namespace Engine
