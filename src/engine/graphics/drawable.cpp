/*
 * Converts sorting layer names to ids and back through one ordered table, and fills a batch from
 * part of a mesh. A drawable stores just the id, and setting it by id goes through the name, so
 * both setters throw on a layer outside the table and leave the old one in place.
 */
#include "engine/graphics/drawable.h"

#include <algorithm>
#include <array>

#include "engine/core/error.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/fields.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 4> kSortingLayers{"Background", "Default", "Foreground", "UI"};
// An id is the position in the table plus this: "Default" at position 1 gets 1 - 1 = 0, the layer
// a new drawable starts in.
constexpr std::int32_t kFirstSortingLayer = -1;

}  // namespace

Batch Batch::of(const Mesh& mesh, std::int32_t subMesh, const Material* material, const Matrix4& toWorld) {
    return {.vertices = mesh.vertices(),
            .indices = mesh.indices(subMesh),
            .material = material,
            .toWorld = toWorld,
            .mesh = &mesh};
}

const Material& Batch::materialOrDefault() const {
    static const auto plain = makeAsset<Material>(Shader::kTransparent);
    return material ? *material : *plain;
}

std::int32_t SortingLayers::idOf(std::string_view name) {
    const auto found = std::ranges::find(kSortingLayers, name);
    if (found == kSortingLayers.end()) throw Error("There is no sorting layer named \"{}\"", name);
    return kFirstSortingLayer + static_cast<std::int32_t>(found - kSortingLayers.begin());
}

std::string SortingLayers::nameOf(std::int32_t id) {
    // Widened first, since subtracting -1 from the largest 32-bit id would overflow.
    const std::int64_t position = std::int64_t{id} - kFirstSortingLayer;
    if (position < 0 || position >= std::ssize(kSortingLayers)) throw Error("There is no sorting layer {}", id);
    return std::string(kSortingLayers[static_cast<std::size_t>(position)]);
}

void Drawable::setSortingLayerId(std::int32_t id) {
    setSortingLayerName(SortingLayers::nameOf(id));
}

void Drawable::Describe(Fields<Drawable>& fields) {
    fields.add("sortingLayer", &Drawable::sortingLayerName, &Drawable::setSortingLayerName)
        .add("sortingOrder", &Drawable::sortingOrder);
}

}  // namespace Engine
