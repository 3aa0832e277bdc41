#include "pack/asset_bundles.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_formats.h"
#include "engine/assets/package_layout.h"
#include "engine/core/text.h"
#include "framework/config/app_const.h"
#include "resources/bundles/dependency_cycles.h"

namespace Tarvik::Pack {
namespace {

using namespace PackageLayout;

constexpr std::string_view kBundleFolderEnding = ".bundle/";

std::string bundleNameOf(std::string_view path) {
    std::string name = lowerCased(path.substr(kAssetsFolder.size()));
    const std::size_t folderEnd = name.find(kBundleFolderEnding);
    const std::size_t extensionsSize = afterLast(path, '/').size() - assetNameOf(path).size();
    name.resize(folderEnd != name.npos ? folderEnd : name.size() - extensionsSize);
    return name + AppConst::ExtName;
}

void collectReferences(const nlohmann::json& value, std::set<std::string>& references) {
    if (value.is_structured()) {
        for (const auto& part : value) collectReferences(part, references);
    } else if (value.is_string() && isContentPath(value.get_ref<const std::string&>())) {
        references.insert(value.get<std::string>());
    }
}

std::set<std::string> referencesOf(const std::string& path, const std::string& bytes, Faults& faults) {
    std::set<std::string> references;
    try {
        if (AssetFormats::isJson(path))
            collectReferences(nlohmann::json::parse(bytes, nullptr, true, true), references);
    } catch (const nlohmann::json::exception& error) {
        faults.add("{}: {}", path, error.what());
    }
    return references;
}

bool isScene(std::string_view path) {
    return extensionOf(path) == kSceneExtension;
}

void checkBuiltIn(const FileSet& builtIn, Faults& faults) {
    std::map<std::string, std::string> scenes;
    for (const auto& [path, bytes] : builtIn) {
        for (const std::string& reference : referencesOf(path, bytes, faults))
            if (!builtIn.contains(reference)) faults.add("{}: refers to {}, which is not built in", path, reference);
        if (!isScene(path)) continue;
        if (const auto [first, isNew] = scenes.emplace(lowerCased(assetNameOf(path)), path); !isNew)
            faults.add("{} and {}: two built-in scenes with one name", first->second, path);
    }
}

/// Assets are looked up by name and type, in any letter case and without their folders.
void checkNames(const std::string& bundle, const FileSet& files, Faults& faults) {
    std::map<std::string, std::string> pathsByName;
    for (const auto& [path, bytes] : files) {
        const std::string name = lowerCased(assetNameOf(path));
        if (const auto [first, isNew] = pathsByName.emplace(name + extensionOf(path), path); !isNew)
            faults.add("{} and {}: two assets with one name in {}", first->second, path, bundle);
        if (isScene(path) && bundle != "scene/" + name + AppConst::ExtName)
            faults.add("{}: this scene must be in the bundle scene/{}, not in {}", path, name, bundle);
        if (bundle.starts_with(AppConst::LuaAssetBundleDir))
            faults.add("{}: bundles in {} are reserved for scripts", path, AppConst::LuaAssetBundleDir);
    }
}

}  // namespace

BundlePlans planAssetBundles(const FileSet& assets, const FileSet& builtIn, Faults& faults) {
    checkBuiltIn(builtIn, faults);

    BundlePlans plans;
    for (const auto& file : assets) plans[bundleNameOf(file.first)].files.insert(file);

    std::map<std::string, std::vector<std::string>> graph;
    for (auto& [name, plan] : plans) {
        checkNames(name, plan.files, faults);
        std::set<std::string> needed;
        for (const auto& [path, bytes] : plan.files) {
            for (const std::string& reference : referencesOf(path, bytes, faults)) {
                if (assets.contains(reference))
                    needed.insert(bundleNameOf(reference));
                else if (!builtIn.contains(reference))
                    faults.add("{}: refers to {}, which does not exist", path, reference);
            }
        }
        needed.erase(name);
        graph[name] = plan.dependencies = std::vector(needed.begin(), needed.end());
    }
    for (const std::string& cycle : cutDependencyCycles(graph)) faults.add("bundles depend on each other: {}", cycle);
    return plans;
}

}  // namespace Tarvik::Pack
