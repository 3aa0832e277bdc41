/*
 * Finds a script by module name and returns its bytes, from plain files or from asset bundles. In
 * file mode the name is put into the search patterns until a file exists. In bundle mode the bare
 * name is looked up in a dictionary of asset paths, the path determines the bundle, and the bundle
 * supplies the text. Bundles either stay open in `zipMap` or, when the Lua manager asks for it,
 * are opened for one read and closed again.
 */
#include "framework/scripting/lua_file_utils.h"

#include <algorithm>

#include "engine/assets/raw_assets.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "framework/config/app_const.h"
#include "framework/scripting/lua_manager.h"
#include "framework/util/lua_helper.h"
#include "framework/util/startup.h"

namespace Tarvik {
namespace {

std::string withoutExtension(const std::string& name) {
    const std::string_view extension = AppConst::LuaExtName;
    return name.ends_with(extension) ? name.substr(0, name.size() - extension.size()) : name;
}

// Stripping first keeps a name that already has the extension from getting it twice.
std::string withExtension(const std::string& name) {
    return withoutExtension(name) + AppConst::LuaExtName;
}

/// A "/" that is only the first character does not make a folder.
bool hasFolder(std::string_view name) {
    return name.find('/', 1) != std::string_view::npos;
}

// The tests run from the most general: a single bundle overrides all else, then engine scripts,
// then data scripts, which are spread by the first letter of their file name. On a 64-bit build
// "x/lua64/data_a/Item.bytes" gives "data_i" plus the bundle extension, and a path that matches
// nothing gives "code".
std::string bundleNameFor(const std::string& assetPath, bool isEngine) {
    const std::string platform = luaPlatformFolder();
    std::string name = "code";
    if (Startup::IsSingLuaBundle)
        name = "lua";
    else if (isEngine || containsText(assetPath, platform + "engine/"))
        name = "engine";
    else if (containsText(assetPath, platform + "data_"))
        name = "data_" + lowerCased(afterLast(assetPath, '/').substr(0, 1));
    return name + AppConst::ExtName;
}

bool loadsOnDemand() {
    const auto manager = LuaHelper::GetLuaManager();
    return manager && manager->isBundleUnload;
}

}  // namespace

bool isLuaBundleMode() {
    // Debug mode wins: with both switches on, scripts come from plain files.
    return AppConst::LuaBundleMode && !AppConst::DebugMode;
}

const char* luaPlatformFolder() {
    return Startup::isBit64 ? "lua64/" : "lua32/";
}

std::shared_ptr<LuaFileUtils>& LuaFileUtils::instance() {
    static std::shared_ptr<LuaFileUtils> shared;
    return shared;
}

std::shared_ptr<LuaFileUtils> LuaFileUtils::Instance() {
    return instance() ? instance() : create<LuaFileUtils>();
}

bool LuaFileUtils::AddSearchPath(const std::string& pattern, bool front) {
    // A pattern already present keeps its place; to change its priority, remove it first.
    if (std::ranges::find(searchPaths, pattern) != searchPaths.end()) return false;
    // `FindFile` walks the list backwards, so a pattern put at the front is the last to be tried.
    searchPaths.insert(front ? searchPaths.begin() : searchPaths.end(), pattern);
    return true;
}

bool LuaFileUtils::RemoveSearchPath(const std::string& pattern) {
    return std::erase(searchPaths, pattern) > 0;
}

void LuaFileUtils::addSearchFolder(const std::string& folder) {
    const std::string path = replaced(folder, "\\", "/");
    if (!path.starts_with('/')) throw Error("{} is not a full path", folder);
    // The folder "/data/lua" becomes "/data/lua/?" plus the script extension, with or without a
    // slash at its end.
    AddSearchPath(path + (path.ends_with('/') ? "?" : "/?") + AppConst::LuaExtName);
}

void LuaFileUtils::AddSearchBundle(const std::string& name, Bundle& bundle) {
    zipMap[name] = bundle;
}

void LuaFileUtils::RemoveSearchBundle(const std::string& name) {
    // `extract` keeps the map node alive until the end of the statement. That matters because
    // `ClearAllLuaBundles` passes a reference to the key inside that very node.
    if (const auto held = zipMap.extract(name); held && held.mapped()) held.mapped()->close(/*unloadAssets=*/true);
}

void LuaFileUtils::ClearAllLuaBundles() {
    while (!zipMap.empty()) RemoveSearchBundle(zipMap.begin()->first);
}

// The path "x/lua64/ui/login.lua.bytes" is filed under "login.lua". `ReadFile` looks names up in
// lower case, so a key with capitals would not be found by it.
void LuaFileUtils::AnalysisAssetNames(const Bundle& bundle) {
    for (const std::string& path : bundle.assetPaths())
        m_AllAssetNameDict[replaced(afterLast(path, '/'), ".bytes", "")] = path;
}

std::optional<std::string> LuaFileUtils::FindFile(const std::string& fileName) const {
    if (fileName.empty()) return fileName;
    // An absolute name skips the patterns and is returned without a check that the file exists;
    // `ReadFile` makes that check.
    if (fileName.starts_with('/')) return withExtension(fileName);
    for (auto pattern = searchPaths.rbegin(); pattern != searchPaths.rend(); ++pattern)
        if (std::string path = replaced(*pattern, "?", withoutExtension(fileName)); Files::isFile(path)) return path;
    return std::nullopt;
}

std::optional<std::string> LuaFileUtils::GetFileRealAssetName(const std::string& fileName, const Bundle* bundle) {
    const std::string bareName(hasFolder(fileName) ? afterLast(fileName, '/') : fileName);
    if (const auto known = m_AllAssetNameDict.find(bareName); known != m_AllAssetNameDict.end()) return known->second;
    if (!bundle) return std::nullopt;
    AnalysisAssetNames(*bundle);
    // Passing no bundle this time limits the recursion to one more lookup.
    return GetFileRealAssetName(bareName, nullptr);
}

void LuaFileUtils::Dispose() {
    // The local pointer keeps the loader alive while it clears itself, even if the shared pointer
    // was its last owner. Once there is no shared loader, a further call does nothing.
    const auto keptUntilDone = std::exchange(instance(), nullptr);
    if (!keptUntilDone) return;
    searchPaths.clear();
    ClearAllLuaBundles();
}

std::optional<std::string> LuaFileUtils::ReadFile(const std::string& fileName) {
    if (isLuaBundleMode()) return ReadZipFile(lowerCased(withExtension(fileName)));
    const auto path = FindFile(fileName);
    return path && Files::isFile(*path) ? std::optional(Files::read(*path)) : std::nullopt;
}

std::string LuaFileUtils::FindFileError(const std::string& fileName) const {
    // An absolute name is reported alone, since no search pattern applies to it.
    if (fileName.starts_with('/')) return fileName;
    const std::string name = withoutExtension(fileName);
    std::string places;
    for (const std::string& pattern : searchPaths)
        places += fmt::format("\n\tno file '{}'", replaced(pattern, "?", name));
    if (!AppConst::LuaBundleMode) return places;

    if (!hasFolder(name)) return places + fmt::format("\n\tno file '{}.lua' in lua{}", name, AppConst::ExtName);
    return places + fmt::format("\n\tno file '{}.lua' in lua_{}{}", afterLast(name, '/'),
                                replaced(name.substr(0, name.rfind('/')), "/", "_"), AppConst::ExtName);
}

std::optional<std::string> LuaFileUtils::ReadZipFile(const std::string& fileName) {
    // The bundle's name is derived from the asset path, so the path must be in the dictionary
    // beforehand. Even with loading on demand, a script whose bundle was never analysed is not
    // found.
    const auto assetPath = GetFileRealAssetName(fileName, nullptr);
    Bundle* bundle = assetPath ? GetAssetBundleWithAssetName(*assetPath, /*isEngine=*/false) : nullptr;
    if (!bundle) return std::nullopt;

    std::optional<std::string> bytes;
    if (const auto script = bundle->load<TextAsset>(*assetPath)) {
        // The bytes are stored in the local string before the asset is unloaded and the bundle
        // closed.
        bytes = script->bytes();
        script->unload();
    }
    // The name is computed with the same arguments as for opening, so the same bundle is closed.
    // `bundle` must not be used after this.
    if (loadsOnDemand()) RemoveSearchBundle(bundleNameFor(*assetPath, /*isEngine=*/false));
    return bytes;
}

Bundle* LuaFileUtils::GetAssetBundleWithAssetName(const std::string& assetPath, bool isEngine) {
    const std::string name = bundleNameFor(assetPath, isEngine);
    // Passing this test also means that the Lua manager exists, so it is used below without a
    // check.
    if (loadsOnDemand() && !zipMap.contains(name)) {
        Bundle& bundle = LuaHelper::GetLuaManager()->LoadLuaBundle(name);
        AddSearchBundle(name, bundle);
        AnalysisAssetNames(bundle);
    }
    const auto held = zipMap.find(name);
    // Without loading on demand, a bundle that nobody has added gives null, and the script counts
    // as not found.
    return held == zipMap.end() ? nullptr : held->second.get();
}

}  // namespace Tarvik
