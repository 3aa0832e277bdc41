/*
 * Publishes the actor's fields under their member names and reports each contact to the scripts as
 * two object names, its own first and the other object's second.
 */
#include "framework/scripting/mono_actor.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "framework/util/lua_game.h"

namespace Tarvik {

void MonoActor::Describe(Fields<MonoActor>& fields) {
    fields.add("mSyncFsm", &MonoActor::mSyncFsm)
        .add("ToPathId", &MonoActor::ToPathId)
        .add("nowWayPoint", &MonoActor::nowWayPoint)
        .add("toWayPoint", &MonoActor::toWayPoint);
}

void MonoActor::OnTriggerEnter(Collider& other) {
    LuaGame::notify(&LuaGame::OnTriggerEnter, sceneObject().name(), other.sceneObject().name());
}

}  // namespace Tarvik
