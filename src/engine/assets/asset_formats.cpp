#include "engine/assets/asset_formats.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/assets/package_layout.h"

namespace Engine::AssetFormats {
namespace {

// A deque, because bundles remember which format they read a file with.
std::deque<AssetFormat>& formats() {
    static std::deque<AssetFormat> registered;
    return registered;
}

/// A format for a base class may turn out to give the class that is wanted.
bool mayGive(const TypeInfo& offered, const TypeInfo& wanted) {
    return offered.derivesFrom(wanted) || wanted.derivesFrom(offered);
}

}  // namespace

void add(AssetFormat format) {
    formats().push_back(std::move(format));
}

void addJson(const TypeInfo& type, std::string extension, JsonReader read) {
    if (!read) {
        read = [&type](const DataNode& data) {
            if (!data.isObject()) data.fail("expected an object");
            return data.asAsset(type);
        };
    }
    add({&type, std::move(extension), true,
         [read](AssetFile& file) { return read(DataNode::parse(file.bytes, file.path, file.assets)); }});
}

const AssetFormat* find(std::string_view path, const TypeInfo& type) {
    const std::string extension = PackageLayout::extensionOf(path);
    for (const AssetFormat& format : formats())
        if (format.extension == extension && mayGive(*format.type, type)) return &format;
    return nullptr;
}

bool isJson(std::string_view path) {
    const std::string extension = PackageLayout::extensionOf(path);
    return extension == PackageLayout::kSceneExtension ||
           std::ranges::any_of(formats(), [&](const AssetFormat& f) { return f.isJson && f.extension == extension; });
}

}  // namespace Engine::AssetFormats
