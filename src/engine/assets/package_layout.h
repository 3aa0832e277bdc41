/// The names on which the packer and the loader agree. See docs/content/packing.md.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace Engine::PackageLayout {

inline constexpr std::string_view kAssetsFolder = "assets/";
inline constexpr std::string_view kBuiltInFolder = "builtin/";
inline constexpr std::string_view kSceneExtension = ".scene";
inline constexpr std::string_view kTemplateExtension = ".prefab";

inline constexpr const char* kBuiltInBundle = "builtin.pelorax";
inline constexpr const char* kSettingsFile = "settings.json";
inline constexpr const char* kIndexEntry = "index.json";

/// Whether a reference names a file of the content folder, and not something the engine brings along.
inline bool isContentPath(std::string_view reference) {
    return reference.starts_with(kAssetsFolder) || reference.starts_with(kBuiltInFolder);
}

/// The file name up to its first point.
inline std::string_view assetNameOf(std::string_view path) {
    const std::string_view file = afterLast(path, '/');
    return file.substr(0, file.find('.'));
}

/// From the file name's last point on, in lower case.
inline std::string extensionOf(std::string_view path) {
    const std::string_view file = afterLast(path, '/');
    const std::size_t point = file.rfind('.');
    return point == file.npos ? std::string() : lowerCased(file.substr(point));
}

}  // namespace Engine::PackageLayout
