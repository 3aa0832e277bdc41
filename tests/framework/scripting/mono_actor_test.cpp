/*
 * Drops a ball carrying a MonoActor through a trigger hoop onto a floor, before and after a script
 * hands over its callbacks, and checks what the callback hears, the path id read from the scene
 * and the error log.
 */
#include "framework/scripting/mono_actor.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/util/lua_game.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/running_scripts.h"

namespace Testing {
namespace {

using namespace Tarvik;

TEST(MonoActor, ReportsTriggersAndCollisionsOnceTheScriptsAreReady) {
    LuaState& lua = runningScripts();
    const LogCapture log;
    const auto dropThroughHoop = [] {
        Scenes::load("test", DataNode::parse(R"({"objects": [
            {"name": "Ball", "position": [0, 5, 0], "components": {"RigidBody": {}, "SphereCollider": {}, "MonoActor": {"ToPathId": 3}}},
            {"name": "Hoop", "position": [0, 3, 0], "components": {"BoxCollider": {"isTrigger": true}}},
            {"name": "Floor", "components": {"BoxCollider": {}}}]})",
                                             "test.scene"));
        runSeconds(2);
    };
    // This drop comes before OnLuaGameInitOK is called below and must not log an error.
    dropThroughHoop();

    lua.doString(R"(heard = "" Tarvik.Util.OnLuaGameInitOK({OnTriggerEnter = function(own, other)
        heard = heard .. own .. ">" .. other .. " "
    end}))");
    dropThroughHoop();
    // The floor is no trigger, yet it arrives through OnTriggerEnter too, after the hoop that
    // hangs above it. The first drop left no trace.
    EXPECT_EQ(lua.doString("return heard").front().string(), "Ball>Hoop Ball>Floor ");
    EXPECT_EQ(
        lua.doString("return Engine.SceneObject.find('Ball'):findComponent('MonoActor').ToPathId").front().number(), 3);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
