/// Writes scene objects as short texts and finds them again, so that a set of them can be stored or sent as one line.
///
/// An object's "bitmask" is its child indices below a root: "0_3_1" is the second child of the fourth child of the
/// first child, and the empty text is the root itself.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "framework/prelude.h"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Tarvik::MySceneHelper {

inline constexpr char childIndexSeparator = '_';
inline constexpr char nameSeparator = '|';

/// Between these two calls every conversion is remembered, and answered the same even if the scene has changed.
void GenerateBuffer();
void DeleteBuffer();

/// Parts that are no numbers are skipped; an index beyond the children throws.
Ref<SceneObject> GetChildByBitmask(const Transform& root, std::string_view bitmask);
/// Throws when the object is not below the root.
std::string GetChildBitmask(const Transform& root, const SceneObject& object);

std::vector<std::string> SplitContent(std::string_view content);
/// Appends the object of each bitmask.
void SplitContent(const Transform& root, std::string_view content, std::vector<Ref<SceneObject>>& objects);

template <class Values>
std::string UnionCollection(const Values& values) {
    return fmt::to_string(fmt::join(values, {&nameSeparator, 1}));
}
std::string UnionCollection(const Transform& root, std::span<const Ref<SceneObject>> objects);
std::string UnionVectorCollection(std::span<const glm::ivec2> vectors);

std::string vector2String(const glm::ivec2& vector);
std::string vector2String(const glm::ivec3& vector);
/// A part that is no number is 0, and so are both when there is only one.
glm::ivec2 string2Vector(std::string_view text);

/// The active scene's camera that lies nearest to a root; null when it has none.
Camera* GetSceneCamera();

void IdentityTransform(Transform& transform);

}  // namespace Tarvik::MySceneHelper
