/*
 * Finds scenes and resources in the one bundle that ships with the package, opening it on first
 * use.
 */
#include "engine/assets/built_in.h"

#include "engine/assets/bundle.h"
#include "engine/assets/package_layout.h"
#include "engine/core/files.h"
#include "engine/scene/application.h"

namespace Engine::BuiltIn {

Bundle* bundle() {
    static constinit Ref<Bundle> opened;
    if (!opened) {
        const std::string path = Application::streamingAssetsPath() + '/' + PackageLayout::kBuiltInBundle;
        // A missing file leaves `opened` null, so the next call looks for it again.
        if (Files::isFile(path)) opened = Bundle::open(path);
    }
    return opened.get();
}

std::optional<DataNode> findScene(std::string_view name) {
    Bundle* content = bundle();
    return content ? content->findScene(name) : std::nullopt;
}

AssetRef<Asset> load(std::string_view path, const TypeInfo& type) {
    Bundle* content = bundle();
    if (!content) return nullptr;

    const std::string wanted = std::string(PackageLayout::kBuiltInFolder).append(path);
    for (const std::string& file : content->assetPaths()) {
        // The extension is cut off and case ignored, so "Fonts/Main" finds
        // "builtin/fonts/main.ttf".
        if (!equalsIgnoringCase(std::string_view(file).substr(0, file.rfind('.')), wanted)) continue;
        // Files may share a name and differ in type, so the search goes on when this one does not
        // give the wanted type.
        if (AssetRef<Asset> asset = content->load(file, type)) return asset;
    }
    return nullptr;
}

}  // namespace Engine::BuiltIn
