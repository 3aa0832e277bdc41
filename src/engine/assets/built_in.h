/// The scenes and resources that ship inside the package and are never updated.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/asset.h"
#include "engine/scene/data_node.h"
#include "engine/scene/type_info.h"

namespace Engine {

class Bundle;

namespace BuiltIn {

/// Opened when first needed. Null for a package without built-in content.
Bundle* bundle();

/// The package's own scene, even while a bundle with a scene of that name is open.
std::optional<DataNode> findScene(std::string_view name);

/// `path` lies below "builtin/" and has no extension. Null when there is no such resource of that type.
AssetRef<Asset> load(std::string_view path, const TypeInfo& type);

template <class T>
AssetRef<T> load(std::string_view path) {
    return assetCast<T>(load(path, Types::of<T>()));
}

}  // namespace BuiltIn
}  // namespace Engine
