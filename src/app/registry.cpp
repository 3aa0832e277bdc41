/*
 * Gathers the registration functions of the engine and of the game's rooms into a single call, and
 * their script bindings into a single function. The types are registered at once, while the
 * bindings are handed to LuaManager as a callback that takes the Lua state to fill. The host
 * program calls this before it loads the start scene, so that the classes are known by the time
 * content names them.
 */
#include "app/registry.h"

#include "engine/registry.h"
#include "framework/config/bindings.h"
#include "framework/launch/bindings.h"
#include "framework/launch/types.h"
#include "framework/logging/bindings.h"
#include "framework/logging/types.h"
#include "framework/scripting/bindings.h"
#include "framework/scripting/lua_manager.h"
#include "framework/scripting/types.h"
#include "framework/util/bindings.h"
#include "framework/util/types.h"
#include "match/bindings.h"
#include "match/types.h"
#include "resources/bundles/bindings.h"
#include "resources/bundles/types.h"
#include "resources/files/bindings.h"
#include "resources/pools/bindings.h"
#include "resources/pools/types.h"
#include "resources/update/bindings.h"
#include "resources/update/types.h"
#include "sequences/nodes/types.h"
#include "sequences/script/bindings.h"
#include "sequences/training/bindings.h"
#include "sequences/training/types.h"
#include "services/network/bindings.h"
#include "services/network/types.h"
#include "services/platform/bindings.h"
#include "services/platform/types.h"
#include "ui/effects/bindings.h"
#include "ui/effects/types.h"
#include "ui/events/bindings.h"
#include "ui/events/types.h"
#include "ui/sound/bindings.h"
#include "ui/sound/types.h"
#include "ui/widgets/bindings.h"
#include "ui/widgets/types.h"

namespace Tarvik {
namespace {

// Must match the signature that LuaManager::setBinder expects. The list differs from the one for
// types: config, files and the match script have bindings alone, and the sequence nodes have types
// alone. A new room may therefore need a line in either list or in both.
void bindAll(LuaState& lua) {
    bindEngine(lua);
    bindMatch(lua);
    bindMatchScript(lua);
    bindTraining(lua);
    bindConfig(lua);
    bindUtil(lua);
    bindLogging(lua);
    bindScripting(lua);
    bindFiles(lua);
    bindPools(lua);
    bindResources(lua);
    bindUpdate(lua);
    bindEffects(lua);
    bindNetwork(lua);
    bindPlatform(lua);
    bindEvents(lua);
    bindSound(lua);
    bindWidgets(lua);
    bindLaunch(lua);
}

}  // namespace

void registerAllTypes() {
    registerEngineTypes();
    registerUtilTypes();
    registerLoggingTypes();
    registerScriptingTypes();
    registerPoolTypes();
    registerResourceTypes();
    registerUpdateTypes();
    registerEffectTypes();
    registerNetworkTypes();
    registerPlatformTypes();
    registerEventTypes();
    registerSoundTypes();
    registerWidgetTypes();
    registerMatchTypes();
    registerTrainingTypes();
    registerNodeTypes();
    registerLaunchTypes();
    // Passes the function without calling it, as no Lua state exists in this scope.
    LuaManager::setBinder(bindAll);
}

}  // namespace Tarvik
