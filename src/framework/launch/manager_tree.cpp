#include "framework/launch/manager_tree.h"

#include "framework/config/app_const.h"
#include "framework/launch/game_manager.h"
#include "framework/logging/game_logger.h"
#include "framework/scripting/game_object_manager.h"
#include "framework/scripting/lua_manager.h"
#include "framework/scripting/waiting_time_to_callbak.h"
#include "framework/util/lua_helper.h"
#include "resources/bundles/resource_manager.h"
#include "resources/pools/object_pool_manager.h"
#include "services/network/network_manager.h"
#include "services/platform/platform_bridge_manager.h"
#include "ui/effects/particle_manager.h"
#include "ui/effects/show_fps.h"
#include "ui/events/finger_manager.h"
#include "ui/sound/sound_manager.h"

namespace Tarvik {

void ManagerTree::CreateManagerComponet(SceneObject& controller) {
    Managers& managers = Managers::current();
    managers.m_ObjectPoolManage = controller.addComponent<ObjectPoolManager>();
    managers.m_LoggerManager = controller.addComponent<GameLogger>();
    managers.m_PlatformBridgeManager = controller.addComponent<PlatformBridgeManager>();
    managers.m_LoggerManager->InitLog();
    managers.m_PlatformBridgeManager->InitPlatform();

    SceneObject& fingers = controller.transform().require("FingerManager").sceneObject();
    managers.m_FingerManager = fingers.addComponent<FingerManager>();
    managers.m_GameManager = controller.addComponent<GameManager>();
    if (AppConst::IsShowLogger) controller.addComponent<ShowFPS>();

    CreateManagerComponet_ReStartReset(controller);
}

void ManagerTree::CreateManagerComponet_ReStartReset(SceneObject& controller) {
    if (m_Root_ReStartReset) m_Root_ReStartReset->destroyNow();
    m_Root_ReStartReset = SceneObject::create("ReStartReset", &controller.transform());
    CreateManagerComponet_ReLoginReset();
}

void ManagerTree::CreateManagerComponet_ReLoginReset() {
    if (m_Root_ReLoginReset) m_Root_ReLoginReset->destroyNow();
    SceneObject& root = SceneObject::create("ReLoginReset", &m_Root_ReStartReset->transform());
    m_Root_ReLoginReset = root;

    Managers& managers = Managers::current();
    root.addComponent<WaitingTimeToCallbak>();
    managers.m_ResourceManager = root.addComponent<ResourceManager>();
    managers.m_LuaManager = root.addComponent<LuaManager>();
    managers.m_GameObjectManager = root.addComponent<GameObjectManager>();
    managers.m_NetworkManager = root.addComponent<NetworkManager>();
    managers.m_ParticleManager = root.addComponent<ParticleManager>();
    managers.m_SoundManager = root.addComponent<SoundManager>();
}

void ManagerTree::LaunchInitManagerComponet() const {
    const Managers& managers = Managers::current();
    managers.m_ObjectPoolManage->LaunchInitialize();
    managers.m_FingerManager->LaunchInitialize();
    managers.m_GameManager->LaunchInitialize();
    LaunchInitManagerComponet_ReLoginReset();
}

void ManagerTree::LaunchInitManagerComponet_ReLoginReset() const {
    const Managers& managers = Managers::current();
    managers.m_ResourceManager->LaunchInitialize();
    managers.m_LuaManager->LaunchInitialize();
    managers.m_GameObjectManager->LaunchInitialize();
    managers.m_NetworkManager->LaunchInitialize();
    managers.m_ParticleManager->LaunchInitialize();
    managers.m_SoundManager->LaunchInitialize();
}

void ManagerTree::luaInitialize(SceneObject& controller) const {
    for (Manager* manager : controller.findComponents<Manager>()) manager->LuaInitialize();
    if (const auto fingers = Managers::current().m_FingerManager) fingers->LuaInitialize();
}

}  // namespace Tarvik
