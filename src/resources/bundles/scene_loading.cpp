/*
 * Loads scenes as coroutines. OnLoadLevel lets a frame pass, fetches the scene's asset bundle
 * unless debug mode is on, waits for the scene, then reclaims memory and reports the outcome to
 * its callback. LoadLevelSync hands that routine to its caller without a callback, while
 * LoadLevelAdd starts it on the manager and turns success into a Lua call.
 */
#include <utility>

#include "engine/assets/bundle.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/config/app_const.h"
#include "resources/bundles/resource_manager.h"

namespace Tarvik {

Routine ResourceManager::LoadLevelSync(std::string sceneName) {
    return OnLoadLevel(std::move(sceneName), nullptr);
}

void ResourceManager::LoadLevelAdd(const std::string& sceneName, const LuaVariant& luaObj, const LuaFunction& func) {
    // The lambda keeps copies, because it runs at least a frame later, when the reference
    // parameters may be gone.
    startRoutine(OnLoadLevel(sceneName, [sceneName, luaObj, func](bool loaded) {
        // The scripts never hear of it, and would wait for ever.
        if (!loaded)
            return Application::quitIfHeadless(
                fmt::format("LoadLevelAdd(\"{}\"): the scene could not be loaded, and nothing is called back; a run "
                            "without a window ends here",
                            sceneName));
        if (func) func.call(luaObj, SceneObject::find("Root"));
    }));
}

// Another component may be running this, and go on with it after the scene change has destroyed the manager.
Routine ResourceManager::OnLoadLevel(std::string sceneName, std::function<void(bool)> fun) {
    co_yield NextFrame{};

    const std::string abName = GetScenesAbname(sceneName);
    // Asked again after the bundle load, which may have failed; loading then stays null and the
    // callback gets false.
    const auto isReady = [&] { return AppConst::DebugMode || GetLoadedAssetBundle(abName); };
    if (!isReady() && isAlive()) co_yield startRoutine(OnLoadAssetBundle(abName));

    std::shared_ptr<const SceneLoad> loading;
    if (isReady())
        loading = Scenes::loadAsync(sceneName);
    else
        Log::error("OnLoadLevel--->>>" + abName);
    if (loading) co_yield loading;

    if (!AppConst::DebugMode) m_LoadRequests.erase(abName);
    Bundle::reclaimMemory();
    if (fun) fun(loading && !loading->failed);
}

}  // namespace Tarvik
