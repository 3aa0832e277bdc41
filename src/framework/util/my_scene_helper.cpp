#include "framework/util/my_scene_helper.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Tarvik::MySceneHelper {
namespace {

/// Unlike an address, it never comes to mean another object.
using Identity = std::weak_ptr<const Object>;

template <class Value>
using ByObject = std::map<Identity, Value, std::owner_less<>>;

/// Each by root.
struct Buffers {
    ByObject<std::map<std::string, Ref<SceneObject>>> bitmaskGetBuffer;
    ByObject<ByObject<std::string>> bitmaskSetBuffer;
};

constinit std::optional<Buffers> buffers;

template <class Map, class Compute>
Map::mapped_type remembered(Map& answers, const typename Map::key_type& question, const Compute& compute) {
    const auto known = answers.find(question);
    return (known != answers.end() ? known : answers.emplace(question, compute()).first)->second;
}

Ref<SceneObject> walkDown(const Transform& root, std::string_view bitmask) {
    const Transform* at = &root;
    for (const std::string_view part : split(bitmask, childIndexSeparator))
        if (const auto index = parseNumber<std::int32_t>(part)) at = &at->child(*index);
    return at->sceneObject();
}

std::string walkUp(const Transform& root, const SceneObject& object) {
    if (!object.transform().isBelow(root))
        throw Error("\"{}\" is not below \"{}\"", object.name(), root.sceneObject().name());
    std::deque<std::int32_t> indices;
    for (const Transform* at = &object.transform(); at != &root; at = at->parent())
        indices.push_front(at->siblingIndex());
    return fmt::to_string(fmt::join(indices, {&childIndexSeparator, 1}));
}

}  // namespace

void GenerateBuffer() {
    buffers = Buffers();
}

void DeleteBuffer() {
    buffers.reset();
}

Ref<SceneObject> GetChildByBitmask(const Transform& root, std::string_view bitmask) {
    const auto walk = [&] { return walkDown(root, bitmask); };
    if (!buffers) return walk();
    return remembered(buffers->bitmaskGetBuffer[root.weak_from_this()], std::string(bitmask), walk);
}

std::string GetChildBitmask(const Transform& root, const SceneObject& object) {
    const auto walk = [&] { return walkUp(root, object); };
    if (!buffers) return walk();
    return remembered(buffers->bitmaskSetBuffer[root.weak_from_this()], object.weak_from_this(), walk);
}

std::vector<std::string> SplitContent(std::string_view content) {
    const auto parts = split(content, nameSeparator);
    return {parts.begin(), parts.end()};
}

void SplitContent(const Transform& root, std::string_view content, std::vector<Ref<SceneObject>>& objects) {
    for (const std::string_view bitmask : split(content, nameSeparator))
        objects.push_back(GetChildByBitmask(root, bitmask));
}

std::string UnionCollection(const Transform& root, std::span<const Ref<SceneObject>> objects) {
    std::vector<std::string> bitmasks;
    for (const Ref<SceneObject>& object : objects) bitmasks.push_back(GetChildBitmask(root, *object));
    return UnionCollection(bitmasks);
}

std::string UnionVectorCollection(std::span<const glm::ivec2> vectors) {
    std::vector<std::string> texts;
    for (const glm::ivec2& vector : vectors) texts.push_back(vector2String(vector));
    return UnionCollection(texts);
}

std::string vector2String(const glm::ivec2& vector) {
    return fmt::format("{}{}{}", vector.x, childIndexSeparator, vector.y);
}

std::string vector2String(const glm::ivec3& vector) {
    return fmt::format("{}{}{}", vector2String(glm::ivec2(vector)), childIndexSeparator, vector.z);
}

glm::ivec2 string2Vector(std::string_view text) {
    const auto parts = split(text, childIndexSeparator);
    if (parts.size() < 2) return {0, 0};
    return {parseNumber<std::int32_t>(parts[0]).value_or(0), parseNumber<std::int32_t>(parts[1]).value_or(0)};
}

Camera* GetSceneCamera() {
    std::deque<const Transform*> waiting;
    for (const SceneObject* root : World::roots())
        if (!root->isKeptAcrossScenes()) waiting.push_back(&root->transform());

    for (; !waiting.empty(); waiting.pop_front()) {
        const Transform& next = *waiting.front();
        if (auto* camera = next.sceneObject().findComponent<Camera>()) return camera;
        waiting.insert(waiting.end(), next.children().begin(), next.children().end());
    }
    return nullptr;
}

void IdentityTransform(Transform& transform) {
    transform.setLocalPosition(kZero);
    transform.setLocalRotation(kNoRotation);
    transform.setLocalScale(kOne);
}

}  // namespace Tarvik::MySceneHelper
