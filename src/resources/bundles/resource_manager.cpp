/*
 * Keeps track of which bundles are open, being opened or failed, and opens and closes them
 * together with their dependencies. Initialize has to finish first, since it fills the tables of
 * names and dependencies that the rest consults. A load then opens the dependencies, waits for a
 * free slot and opens its own file, while reference counts decide when an unload closes it. The
 * routines run over many frames, so each looks at the shared maps again after a wait.
 */
#include "resources/bundles/resource_manager.h"

#include <algorithm>
#include <utility>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/config/app_const.h"
#include "framework/util/log.h"
#include "framework/util/paths.h"
#include "resources/bundles/dependency_cycles.h"

namespace Tarvik {
namespace {

// A file in the data folder wins over the one of the same name in the package. The package path is
// returned unchecked, and a missing file shows up when it is opened.
std::string fileOf(const std::string& abName) {
    const std::string updated = Util::DataPath() + abName;
    return Files::isFile(updated) ? updated : Util::AppContentPath() + abName;
}

}  // namespace

Routine ResourceManager::Initialize() {
    Clear();

    // The request holds the only copy, so this expires when it has been served, and also when it is dropped.
    auto token = std::make_shared<bool>();
    const std::weak_ptr<bool> pending = token;
    LoadAsset<BundleManifest>(AppConst::AssetDir, BundleManifest::kAssetName,
                              [this, token = std::move(token)](const AssetRef<BundleManifest>& manifest) {
                                  if (!manifest) return;
                                  readManifest(*manifest);
                                  // The request has left the queue and is not yet counted, so the
                                  // count goes from 0 to -1 and the bundle closes. The tables were
                                  // copied out just before.
                                  UnloadAssetBundle(AppConst::AssetDir, false);
                              });
    while (!pending.expired() && isAlive()) co_yield NextFrame{};
}

void ResourceManager::readManifest(const BundleManifest& manifest) {
    for (const auto& [name, dependencies] : manifest.bundles) {
        // The part after the last slash becomes the short name. If two bundles share it, the later
        // one takes the entry.
        const std::string shortName(afterLast(name, '/'));
        m_AllManifestDict[shortName] = name;
        m_Dependencies[name] = dependencies;
        if (name.starts_with(AppConst::LuaAssetBundleDir) && std::ranges::count(m_LuaBundleNames, shortName) == 0)
            m_LuaBundleNames.push_back(shortName);
    }
    // Done after the loop because a circle can run through several entries.
    for (const std::string& cycle : cutDependencyCycles(m_Dependencies))
        Log::error("The manifest's bundles depend on each other; the last step is ignored: " + cycle);
}

void ResourceManager::Clear() {
    m_LuaBundleNames.clear();
    // Must come before the unloading, which passes over bundles that have requests waiting.
    m_LoadRequests.clear();
    UnloadAllAssetBundles(false);
    m_AllManifestDict.clear();
    m_Dependencies.clear();
    // Forgetting the failures lets those bundles be tried again.
    m_ErrorAssetBundles.clear();
    m_LoadingAssetBundles.clear();
}

std::optional<std::string> ResourceManager::GetRealAssetPath(std::string_view abName) const {
    // This name is used exactly as it stands, without lower case or an added extension.
    if (abName == AppConst::AssetDir) return AppConst::AssetDir;

    std::string name = lowerCased(abName);
    if (!name.ends_with(AppConst::ExtName)) name += AppConst::ExtName;
    // A name with a folder is taken as full and not checked against the manifest. "UI/Menu" comes
    // back as "ui/menu" with the extension, while "Menu" is looked up by its short name.
    if (containsText(name, "/")) return name;
    if (const auto found = m_AllManifestDict.find(name); found != m_AllManifestDict.end()) return found->second;

    Log::error(fmt::format("GetRealAssetPath Error:>>{}, {}", name, m_AllManifestDict.size()));
    return std::nullopt;
}

std::string ResourceManager::requireRealAssetPath(const std::string& abName) const {
    if (auto name = GetRealAssetPath(abName)) return *std::move(name);
    throw Error("the manifest has no bundle called '{}'", abName);
}

std::string ResourceManager::GetScenesAbname(const std::string& sceneName) const {
    return requireRealAssetPath("scene/" + sceneName);
}

const std::vector<std::string>& ResourceManager::dependenciesOf(const std::string& abName) const {
    // Static because a reference to it is returned. An unknown bundle simply has no dependencies.
    static const std::vector<std::string> none;
    const auto found = m_Dependencies.find(abName);
    return found != m_Dependencies.end() ? found->second : none;
}

std::vector<std::string>& ResourceManager::GetAssetDependencies(const std::string& abName,
                                                                std::vector<std::string>& dependenceList) const {
    for (const std::string& dependency : dependenciesOf(abName)) {
        dependenceList.push_back(dependency);
        // The recursion ends because readManifest has cut the circles. If a needs b and c, which
        // both need d, the list becomes b, d, c, d.
        GetAssetDependencies(dependency, dependenceList);
    }
    return dependenceList;
}

std::shared_ptr<AssetBundleInfo> ResourceManager::GetLoadedAssetBundle(const std::string& abName) const {
    const auto isOpen = [this](const std::string& name) { return m_LoadedAssetBundles.contains(name); };
    if (!isOpen(abName) || !std::ranges::all_of(dependenciesOf(abName), isOpen)) return nullptr;
    // The caller shares the record, so it stays valid after the bundle has been closed and left
    // the map.
    return m_LoadedAssetBundles.at(abName);
}

Routine ResourceManager::OnLoadAssetBundle(std::string abName) {
    if (m_ErrorAssetBundles.contains(abName)) co_return;
    // Waiting for dependencies takes no slot. If it did, dependents could fill all the slots and
    // keep their own dependencies from opening.
    if (abName != AppConst::AssetDir) co_yield openDependencies(dependenciesOf(abName));

    while (openingCount() >= m_FrameMaxLoadAssetNum) co_yield NextFrame{};
    // Tested after the waits, since another routine may have begun or finished the same bundle
    // meanwhile.
    if (m_LoadingAssetBundles.contains(abName)) {
        while (m_LoadingAssetBundles.contains(abName)) co_yield NextFrame{};
    } else if (!m_LoadedAssetBundles.contains(abName)) {
        co_yield openFile(abName);
    }
}

// The first loop starts every dependency so that they open side by side, and the second waits for
// each in turn. The list is a copy because Clear may empty the table during a wait.
Routine ResourceManager::openDependencies(std::vector<std::string> dependencies) {
    for (const std::string& dependency : dependencies) {
        const auto open = m_LoadedAssetBundles.find(dependency);
        if (open != m_LoadedAssetBundles.end())
            ++open->second->m_ReferencedCount;
        else
            startOpeningDependency(dependency);
    }
    for (const std::string& dependency : dependencies) {
        // A failed dependency ends the wait too. The dependent's file is still opened, but
        // GetLoadedAssetBundle then returns null for it.
        while (!m_LoadedAssetBundles.contains(dependency) && !m_ErrorAssetBundles.contains(dependency)) {
            startOpeningDependency(dependency);  // in case it was unloaded while an earlier one was awaited
            co_yield NextFrame{};
        }
        // Only an empty mark is removed, which lets the bundle be unloaded again. A list with
        // requests belongs to OnLoadAsset.
        const auto entry = m_LoadRequests.find(dependency);
        if (entry != m_LoadRequests.end() && entry->second.empty()) m_LoadRequests.erase(entry);
    }
}

void ResourceManager::startOpeningDependency(const std::string& abName) {
    // An entry means that the bundle is already being dealt with, so repeated calls start nothing
    // new.
    if (m_LoadRequests.try_emplace(abName).second) startRoutine(OnLoadAssetBundle(abName));
}

Routine ResourceManager::openFile(std::string abName) {
    // Takes a slot and tells other routines to wait for this bundle instead of opening the file
    // twice.
    m_LoadingAssetBundles.insert(abName);
    const auto opening = Bundle::openAsync(fileOf(abName));
    co_yield opening;
    m_LoadingAssetBundles.erase(abName);

    if (m_LoadedAssetBundles.contains(abName)) co_return;  // opened again after a `Clear`, and sooner
    if (Bundle* bundle = opening->bundle()) {
        m_LoadedAssetBundles[abName] = std::make_shared<AssetBundleInfo>(AssetBundleInfo{bundle});
    } else {
        m_ErrorAssetBundles.insert(abName);
        Log::error("load assetbundle fail--->>>" + abName);
    }
}

void ResourceManager::UnloadAssetBundle(const std::string& abName, bool unloadAllResource) {
    unload(abName, unloadAllResource, Counting::Counted, {});
}

void ResourceManager::UnloadAssetBundleForcely(const std::string& abName, bool unloadAllResource) {
    unload(abName, unloadAllResource, Counting::Forced, {});
}

void ResourceManager::unload(const std::string& abName, bool unloadAllResource, Counting counting,
                             std::vector<std::string> dependents) {
    // A dependency outside any folder is resolved as a short name, which can lead back to one of its dependents.
    const std::string name = requireRealAssetPath(abName);
    // The second test stops a walk that has come back to a bundle it is already unloading for.
    if (m_LoadRequests.contains(name) || std::ranges::count(dependents, name) > 0) return;

    dependents.push_back(name);
    // Each branch gets its own copy of dependents, so a bundle reached by two separate paths is
    // handled twice.
    for (const std::string& dependency : dependenciesOf(name))
        unload(dependency, unloadAllResource, counting, dependents);

    const auto open = m_LoadedAssetBundles.find(name);
    if (open == m_LoadedAssetBundles.end()) return;
    // A counted unload takes 2 to 1 and leaves the bundle open; from 1 or 0 it closes it. A forced
    // one closes without touching the count.
    if (counting == Counting::Forced || --open->second->m_ReferencedCount <= 0) close(name, unloadAllResource);
}

void ResourceManager::UnloadAllAssetBundles(bool unloadAllResource) {
    // Loops over a copy, because close removes entries from the map.
    for (const auto& [name, info] : std::map(m_LoadedAssetBundles))
        if (!m_LoadRequests.contains(name)) close(name, unloadAllResource);
}

void ResourceManager::UnloadAssetBundleInternal(const std::string& abName, bool unloadAllResource) {
    const auto info = GetLoadedAssetBundle(abName);
    // Nothing happens, not even to the count, when the bundle or one of its direct dependencies is
    // not open.
    if (!info || --info->m_ReferencedCount > 0) return;
    if (m_LoadRequests.contains(abName))
        Util::LogError("UnloadAssetError:" + abName);
    else
        close(abName, unloadAllResource);
}

void ResourceManager::close(const std::string& abName, bool unloadAllResource) {
    // The name must be in the map, because the extracted entry is used without a check.
    const auto closed = m_LoadedAssetBundles.extract(abName);
    if (Bundle* bundle = closed.mapped()->m_AssetBundle.get()) bundle->close(unloadAllResource);
}

}  // namespace Tarvik
