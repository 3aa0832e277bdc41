/*
 * Sorts the assets into bundles by their paths and works out which bundles need which, from the
 * content paths written in their JSON files. The built-in files are checked first, then the assets
 * are grouped, and a second pass reads the references, which needs the complete sets to tell an
 * asset from a built-in file or a missing one. Problems go into the shared `Faults` and the work
 * continues, so the plans are returned even when faults were found and the caller has to look at
 * those first.
 */
#include "pack/asset_bundles.h"

#include <optional>
#include <set>
#include <vector>

#include "engine/assets/asset_formats.h"
#include "engine/assets/package_layout.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/scene/data_node.h"
#include "framework/config/app_const.h"
#include "resources/bundles/dependency_cycles.h"

namespace Tarvik::Pack {
namespace {

using namespace PackageLayout;

constexpr std::string_view kBundleFolderEnding = ".bundle/";

// The path must begin with the assets folder, whose length is cut off unseen. The name ends at the
// first folder that ends in ".bundle", or else before the file's extensions:
// "UI/Shop.bundle/Icon.png" below that folder gives "ui/shop" and "UI/Icon.png" gives "ui/icon",
// each followed by `ExtName`. Files that differ just in extension or letter case therefore share a
// bundle.
std::string bundleNameOf(std::string_view path) {
    std::string name = lowerCased(path.substr(kAssetsFolder.size()));
    const std::size_t folderEnd = name.find(kBundleFolderEnding);
    const std::size_t extensionsSize = afterLast(path, '/').size() - assetNameOf(path).size();
    name.resize(folderEnd != name.npos ? folderEnd : name.size() - extensionsSize);
    return name + AppConst::ExtName;
}

/// A text that names a file of the content folder, and the place that holds it.
struct Reference {
    std::string path;
    DataNode place;
};

// Walks arrays and objects to any depth. Just values count; a content path used as a key is not a
// reference.
void collectReferences(const DataNode& value, std::vector<Reference>& references) {
    if (value.isArray()) {
        for (const DataNode& item : value.items()) collectReferences(item, references);
    } else if (value.isObject()) {
        for (const auto& member : value.members()) collectReferences(member.second, references);
    } else if (value.isString() && isContentPath(value.asString())) {
        references.push_back({value.asString(), value});
    }
}

/// Places in scenes and templates are named as the engine names them when it builds the objects: by the object's
/// path, then the component and the field.
void collectObjectReferences(const DataNode& entry, const std::string& parentPath, std::vector<Reference>& references) {
    const std::optional<DataNode> name = entry.isObject() ? entry.find("name") : std::nullopt;
    // An entry without a name has no object path, so it is searched as plain data.
    if (!name || !name->isString()) return collectReferences(entry, references);
    const std::string path = parentPath.empty() ? name->asString() : parentPath + "/" + name->asString();
    // `at(path)` gives the node the object's path as its place, such as "Root/Sign" for a child
    // "Sign" of "Root", and faults are described from there.
    for (const auto& [key, value] : entry.at(path).members()) {
        if (key == "children" && value.isArray()) {
            for (const DataNode& child : value.items()) collectObjectReferences(child, path, references);
        } else {
            // The components are placed anew, so that the component's name follows directly after
            // the object's path.
            collectReferences(key == "components" ? value.at(path) : value, references);
        }
    }
}

bool isScene(std::string_view path) {
    return extensionOf(path) == kSceneExtension;
}

// Files that are not JSON have no references. One that cannot be parsed adds a fault and yields an
// empty list, so the remaining files are still checked.
std::vector<Reference> referencesOf(const std::string& path, const std::string& bytes, Faults& faults) {
    std::vector<Reference> references;
    if (!AssetFormats::isJson(path)) return references;
    try {
        const DataNode content = DataNode::parse(bytes, path);
        const std::optional<DataNode> objects =
            isScene(path) && content.isObject() ? content.find("objects") : std::nullopt;
        // A scene without an array of objects falls through to the plain search below.
        if (objects && objects->isArray()) {
            for (const DataNode& object : objects->items()) collectObjectReferences(object, "", references);
        } else if (extensionOf(path) == kTemplateExtension) {
            collectObjectReferences(content, "", references);
        } else {
            collectReferences(content, references);
        }
    } catch (const Error& error) {
        faults.add("{}", error.what());
    }
    return references;
}

void checkBuiltIn(const FileSet& builtIn, Faults& faults) {
    std::map<std::string, std::string> scenes;
    for (const auto& [path, bytes] : builtIn) {
        checkBundledSize(path, bytes.size(), faults);
        // Built-in files may refer just to each other: a path that exists only among the bundled
        // assets is a fault here.
        for (const auto& [reference, place] : referencesOf(path, bytes, faults))
            if (!builtIn.contains(reference))
                faults.add("{}", place.describe(fmt::format("refers to {}, which is not built in", reference)));
        if (!isScene(path)) continue;
        // `emplace` keeps the earlier entry, so the fault can name both paths.
        if (const auto [first, isNew] = scenes.emplace(lowerCased(assetNameOf(path)), path); !isNew)
            faults.add("{} and {}: two built-in scenes with one name", first->second, path);
    }
}

/// Assets are looked up by name and type, in any letter case and without their folders.
void checkNames(const std::string& bundle, const FileSet& files, Faults& faults) {
    std::map<std::string, std::string> pathsByName;
    for (const auto& [path, bytes] : files) {
        const std::string name = lowerCased(assetNameOf(path));
        // The extension is part of the key: "Icon.png" and "Icon.mat" may share a bundle, but
        // "a/Icon.png" and "b/icon.png" may not.
        if (const auto [first, isNew] = pathsByName.emplace(name + extensionOf(path), path); !isNew)
            faults.add("{} and {}: two assets with one name in {}", first->second, path, bundle);
        // The bundle's name is in lower case already, hence the comparison with the lowered scene
        // name.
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
    for (const auto& file : assets) {
        // The result is not needed, as an oversized file has left its fault and is planned like
        // the others.
        checkBundledSize(file.first, file.second.size(), faults);
        plans[bundleNameOf(file.first)].files.insert(file);
    }

    std::map<std::string, std::vector<std::string>> graph;
    for (auto& [name, plan] : plans) {
        checkNames(name, plan.files, faults);
        // The set drops repeated references and puts the dependencies in a fixed order.
        std::set<std::string> needed;
        for (const auto& [path, bytes] : plan.files) {
            for (const auto& [reference, place] : referencesOf(path, bytes, faults)) {
                // A built-in file satisfies a reference but belongs to no bundle, so it adds no
                // dependency.
                if (assets.contains(reference))
                    needed.insert(bundleNameOf(reference));
                else if (!builtIn.contains(reference))
                    faults.add("{}", place.describe(fmt::format("refers to {}, which does not exist", reference)));
            }
        }
        // References within one bundle must not make it depend on itself.
        needed.erase(name);
        graph[name] = plan.dependencies = std::vector(needed.begin(), needed.end());
    }
    // A cycle is a fault. The cutting is done on `graph`, a separate copy of the dependencies held
    // in the plans.
    for (const std::string& cycle : cutDependencyCycles(graph)) faults.add("bundles depend on each other: {}", cycle);
    return plans;
}

}  // namespace Tarvik::Pack
