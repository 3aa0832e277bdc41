/*
 * Adds the managers and components of scripting to the type registry, each under a bare name
 * together with its base type.
 */
#include "framework/scripting/types.h"

#include "engine/scene/fields.h"
#include "framework/scripting/game_object_manager.h"
#include "framework/scripting/lua_manager.h"
#include "framework/scripting/mono_actor.h"
#include "framework/scripting/timer_manager.h"
#include "framework/scripting/waiting_time_to_callbak.h"

namespace Tarvik {

void registerScriptingTypes() {
    Types::add<LuaManager, Manager>("LuaManager");
    Types::add<TimerManager, Manager>("TimerManager");
    Types::add<WaitingTimeToCallbak, Component>("WaitingTimeToCallbak");
    Types::add<GameObjectManager, Manager>("GameObjectManager");
    // Registered without its outer class, so the name to look up is `MyGameObject`, not
    // `GameObjectManager::MyGameObject`.
    Types::add<GameObjectManager::MyGameObject, Component>("MyGameObject");
    Types::add<MonoActor, Component>("MonoActor");
}

}  // namespace Tarvik
