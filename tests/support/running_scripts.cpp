/*
 * Hands out the Lua state of the current manager, first creating that manager on a host object
 * that survives scene changes if there is none, so repeated calls share it.
 */
#include "support/running_scripts.h"

#include "engine/scene/scene_object.h"
#include "framework/scripting/lua_manager.h"
#include "framework/util/lua_helper.h"

namespace Testing {

Engine::LuaState& runningScripts() {
    auto& manager = Tarvik::Managers::current().m_LuaManager;
    if (!manager) {
        auto& host = Engine::SceneObject::create("Scripts");
        host.keepAcrossScenes();
        manager = &host.addComponent<Tarvik::LuaManager>();
        manager->IsStart = true;
    }
    return *manager->GetLuaState();
}

}  // namespace Testing
