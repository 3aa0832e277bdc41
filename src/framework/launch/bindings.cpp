#include "framework/launch/bindings.h"

#include "engine/lua/binder.h"
#include "engine/ui/text.h"
#include "framework/launch/game_manager.h"
#include "framework/launch/project_manager.h"
#include "framework/logging/game_logger.h"
#include "framework/scripting/game_object_manager.h"
#include "framework/scripting/lua_manager.h"
#include "framework/util/lua_helper.h"
#include "resources/bundles/resource_manager.h"
#include "resources/pools/object_pool_manager.h"
#include "services/network/network_manager.h"
#include "services/platform/platform_bridge_manager.h"
#include "ui/effects/particle_manager.h"
#include "ui/sound/sound_manager.h"

namespace Tarvik {
namespace {

template <Ref<Text> PopBox::* text>
Ref<Text> boxText(ProjectManager& controller) {
    return controller.popBox().*text;
}

template <Ref<Text> PopBox::* text>
void setBoxText(ProjectManager& controller, const Ref<Text>& value) {
    controller.popBox().*text = value;
}

void bindController(LuaState& lua) {
    using enum RunState;
    lua.bindEnum<RunState>("RunState", {{"RunState_None", RunState_None},
                                        {"RunState_Start", RunState_Start},
                                        {"RunState_Run", RunState_Run},
                                        {"RunState_ReLogin", RunState_ReLogin},
                                        {"RunState_ReStart", RunState_ReStart}});

    lua.bindClass<ProjectManager>("ProjectManager")
        .staticProperty("Instance", [] { return ProjectManager::Instance; })
        .staticField("m_RunState", &ProjectManager::m_RunState)
        .function("GetTrans", &ProjectManager::GetTrans)
        .function("GetTrans_ReStartReset", &ProjectManager::GetTrans_ReStartReset)
        .function("GetTrans_ReLoginReset", &ProjectManager::GetTrans_ReLoginReset)
        .method("Relogin", &ProjectManager::Relogin)
        .method("Restart", &ProjectManager::Restart)
        .method("GetServerConfig", &ProjectManager::GetServerConfig)
        .method("IsZipMode", &ProjectManager::IsZipMode)
        .method("IsAudit", &ProjectManager::IsAudit)
        .method("IsBit64", &ProjectManager::IsBit64)
        .method("IsEdit", &ProjectManager::IsEdit)
        .property("content_text", &boxText<&PopBox::content_text>, &setBoxText<&PopBox::content_text>)
        .property("title_text", &boxText<&PopBox::title_text>, &setBoxText<&PopBox::title_text>)
        .property("leftBtn_text", &boxText<&PopBox::leftBtn_text>, &setBoxText<&PopBox::leftBtn_text>)
        .property("rightBtn_text", &boxText<&PopBox::rightBtn_text>, &setBoxText<&PopBox::rightBtn_text>);
}

// Here, and not beside `LuaHelper`, because handing a manager to a script takes its whole class.
void bindLuaHelper(LuaState& lua) {
    lua.bindTable("Tarvik.LuaHelper")
        .function("GetLoggerManager", &LuaHelper::GetLoggerManager)
        .function("GetResManager", &LuaHelper::GetResManager)
        .function("GetNetManager", &LuaHelper::GetNetManager)
        .function("GetSoundManager", &LuaHelper::GetSoundManager)
        .function("GetParticleManager", &LuaHelper::GetParticleManager)
        .function("GetObjectPoolManager", &LuaHelper::GetObjectPoolManager)
        .function("GetGameManager", &LuaHelper::GetGameManager)
        .function("GetLuaManager", &LuaHelper::GetLuaManager)
        .function("GetPlatformBridgeManager", &LuaHelper::GetPlatformBridgeManager)
        .function("GetGameObjectManager", &LuaHelper::GetGameObjectManager)
        .function("GetType", &LuaHelper::GetType)
        .function("OnCallLuaFunc", &LuaHelper::OnCallLuaFunc)
        .function("OnJsonCallFunc", &LuaHelper::OnJsonCallFunc);
}

}  // namespace

void bindLaunch(LuaState& lua) {
    bindController(lua);
    bindLuaHelper(lua);
    lua.bindClass<GameManager, Manager>("Tarvik.GameManager").method("GetServerConfig", &GameManager::GetServerConfig);
}

}  // namespace Tarvik
