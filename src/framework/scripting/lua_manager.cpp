/*
 * Owns one Lua interpreter from creation to close and feeds it scripts. `OnCreate` builds the
 * state, gives it a chunk loader that reads through `LuaFileUtils`, and binds the native classes.
 * `InitStart` then registers folders or bundles, runs the main script and adds the looper, in that
 * order, because the main script is itself found through those sources. File changes take a
 * separate path: `OnChanged` collects names under a lock and `UpdateChangeLuaFile` reloads them as
 * modules.
 */
#include "framework/scripting/lua_manager.h"

#include <array>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/lua/looper.h"
#include "engine/lua/routines.h"
#include "engine/lua/state.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "framework/config/app_const.h"
#include "framework/scripting/lua_file_utils.h"
#include "framework/util/lua_helper.h"
#include "framework/util/paths.h"
#include "framework/util/startup.h"
#include "resources/bundles/resource_manager.h"

namespace Tarvik {
namespace {

// A function-local static is built on first use, so `setBinder` may run before any manager exists.
// It starts empty, which is why `OnCreate` tests it before the call.
std::function<void(LuaState&)>& roomBinder() {
    static std::function<void(LuaState&)> binder;
    return binder;
}

/// The game's scripts, then the runtime's own.
std::array<std::string, 2> developmentFolders() {
    return {AppConst::FrameworkRoot() + "/Lua/", AppConst::FrameworkRoot() + "/Runtime/Lua/"};
}

// Turns a file path into the dotted name that a script would require. "\\" becomes "/" first,
// since the folders to strip are written with "/". A path ending in "/Lua/Logic/Game" plus the
// extension, under the framework root, gives "Logic.Game"; a path that is already relative just
// has no folder to strip.
std::string moduleOf(const std::string& fileName) {
    std::string name = replaced(fileName, "\\", "/");
    for (const std::string& folder : developmentFolders()) name = replaced(name, folder, "");
    return replaced(replaced(name, AppConst::LuaExtName, ""), "/", ".");
}

}  // namespace

void LuaManager::setBinder(std::function<void(LuaState&)> binder) {
    roomBinder() = std::move(binder);
}

void LuaManager::OnCreate() {
    lua = std::make_shared<LuaState>();
    // Both callbacks fetch the `LuaFileUtils` instance on each call instead of capturing it, so
    // they use whichever instance is current at that moment.
    lua->setChunkLoader({[](const std::string& name) { return LuaFileUtils::Instance()->ReadFile(name); },
                         [](const std::string& name) { return LuaFileUtils::Instance()->FindFileError(name); }});
    const auto loader = LuaFileUtils::Instance();
    if (!AppConst::LuaBundleMode && !std::dynamic_pointer_cast<LuaLoader>(loader))
        loader->addSearchFolder(Application::host().persistentDataPath + "/Android/Lua");

    if (roomBinder()) roomBinder()(*lua);
    bindRoutines(*lua, *this);
}

// The looper was constructed on this state, so it goes first and at once; only then is the state
// closed. `lua` itself is not reset, so holders of the shared pointer keep a closed state, which
// `CallFunction` checks for.
void LuaManager::OnDestroy() {
    if (loop) loop->destroyNow();
    if (lua) lua->close();
    LuaFileUtils::Instance()->Dispose();
}

void LuaManager::LaunchInitialize() {
    InitStart();
    Log::info("加载lua...");
    DoFile("Logic/Game");
    DoFile("Logic/Network");
    // Set last: an exception from either script leaves the flag false.
    IsStart = true;
}

void LuaManager::InitStart() {
    InitLuaPath();
    if (isLuaBundleMode()) LoadAllLuaBundles();
    StartMain();
    StartLooper();
}

void LuaManager::InitLuaPath() {
    // Debug mode wins over bundle mode here. With debug off and bundle mode on, no folder is
    // added.
    if (AppConst::DebugMode) {
        for (const std::string& folder : developmentFolders()) LuaFileUtils::Instance()->addSearchFolder(folder);
    } else if (!AppConst::LuaBundleMode) {
        LuaFileUtils::Instance()->addSearchFolder(Util::DataPath() + "lua");
    }
}

void LuaManager::StartMain() {
    DoFile("Main.lua");
    const LuaFunction main = lua->findFunction("Main");
    if (!main) throw Error("Main.lua defines no function Main");
    main.call();
}

void LuaManager::StartLooper() {
    // A second `InitStart` keeps the existing looper rather than stepping the same state twice.
    if (!loop) loop = sceneObject().addComponent<LuaLooper>(*lua);
}

LuaResults LuaManager::DoFile(const std::string& filename) {
    return lua->doFile(filename);
}
LuaResults LuaManager::DoString(std::string_view chunk) {
    return lua->doString(chunk, "LuaState");
}

LuaResults LuaManager::CallFunction(std::string_view funcName, std::initializer_list<LuaArgument> args) {
    // `OnCreate` must have run, as `lua` is dereferenced unchecked. A closed state is treated like
    // a missing function and gives empty results.
    const LuaFunction function = lua->isOpen() ? lua->findFunction(funcName) : nullptr;
    return function ? function.callWith(args) : LuaResults();
}

void LuaManager::LuaGC() {
    lua->collectGarbage();
}

void LuaManager::LoadAllLuaBundles() {
    const auto loader = LuaFileUtils::Instance();
    // Clearing first lets a repeated load replace the earlier set instead of adding to it.
    loader->ClearAllLuaBundles();
    for (const std::string& name : LuaHelper::GetResManager()->m_LuaBundleNames) {
        Bundle& bundle = LoadLuaBundle(name);
        loader->AddSearchBundle(name, bundle);
        loader->AnalysisAssetNames(bundle);
    }
}

Bundle& LuaManager::LoadLuaBundle(const std::string& bundleName) {
    const std::string relative =
        fmt::format("{}{}{}", AppConst::LuaAssetBundleDir, luaPlatformFolder(), lowerCased(bundleName));
    // A copy in the data folder takes precedence over the one in the package. Only the bundle's
    // own name was lower-cased above, not the folders.
    const std::string path =
        (Files::isFile(Util::DataPath() + relative) ? Util::DataPath() : Util::AppContentPath()) + relative;
    try {
        return Bundle::open(path);
    } catch (const Error& cause) {
        Log::warning(cause.what());
    }
    Startup::OnLuanchError("load lua bundle faild： " + path,
                           {"ErrorType", "LuaBundle", "File", path, "Error", "load lua bundle faild"});
}

void LuaManager::OnChanged(const std::string& fileName) {
    const std::scoped_lock lock(changeLock_);
    m_bHaveChange = true;
    // A set, so a file saved three times before the next update is reloaded once.
    m_ChangeFileList.insert(fileName);
}

void LuaManager::UpdateChangeLuaFile() {
    // Taken out first: a module that is being reloaded may ask for a reload itself.
    std::set<std::string> changed;
    {
        // The lock covers only the swap. `changeLock_` is not recursive, so holding it during a
        // reload would break a script that leads back to `OnChanged`.
        const std::scoped_lock lock(changeLock_);
        m_bHaveChange = false;
        changed.swap(m_ChangeFileList);
    }
    for (const std::string& fileName : changed) {
        // Caught per file, so one broken script does not keep the others from reloading.
        try {
            if (const std::string name = moduleOf(fileName); !name.empty()) lua->reload(name);
        } catch (const Error& error) {
            Log::error(error.what());
        }
    }
}

}  // namespace Tarvik
