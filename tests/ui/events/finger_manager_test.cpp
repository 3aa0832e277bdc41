/*
 * Feeds the finger manager with simulated pointers and with gestures built by hand, and reads what
 * reaches the Lua game table. Each handler there appends its name and the gesture's x to one
 * string, so a comparison covers order, number and position at once. The fixture creates the
 * script state and the manager before its constructor body installs the handlers.
 */
#include "ui/events/finger_manager.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "framework/util/lua_game.h"
#include "support/running_scripts.h"
#include "support/ui_screen.h"

namespace Tarvik {
namespace {

using namespace Testing;
using enum GesturePhase;

struct Fingers : testing::Test {
    Fingers() {
        lua.doString(R"(
            heard, game = "", {}
            for _, name in ipairs{"PinchStart", "PinchUpdate", "PinchEnd", "DragStart", "DragUpdate", "DragEnd", "FingerUp"} do
                game["On" .. name] = function(gesture) heard = heard .. name .. "@" .. gesture.position.x .. " " end
            end)");
        LuaGame::current() = LuaGame::from(lua.find("game").table());
    }

    std::string heard() { return std::string(lua.find("heard").string()); }

    LuaState& lua = runningScripts();
    FingerManager& manager = SceneObject::create("FingerManager").addComponent<FingerManager>();
};

TEST_F(Fingers, ReachTheScriptsOnceHoweverOftenTheyReportReady) {
    // This click comes before LuaInitialize and must leave no trace in the string.
    clickAt({1, 1});
    manager.LuaInitialize();
    manager.LuaInitialize();
    dragBetween({10, 10}, {50, 10});
    EXPECT_EQ(heard(), "DragStart@50 DragEnd@50 FingerUp@50 ");
}

TEST_F(Fingers, ALaterDragTakesOverAndAPinchNeedsItsStart) {
    // The finger's index doubles as its x. Finger 1 takes over on its start, so the update and end
    // of finger 0 are dropped, as is the update after the end.
    for (const auto& [phase, finger] :
         {std::pair{Started, 0}, {Started, 1}, {Updated, 0}, {Updated, 1}, {Ended, 0}, {Ended, 1}, {Updated, 1}})
        manager.OnDrag({phase, {{.index = finger}}, {finger, 0}});
    for (const GesturePhase phase : {Updated, Ended, Started, Started, Updated, None, Ended}) manager.OnPinch({phase});
    EXPECT_EQ(heard(),
              "DragStart@0 DragStart@1 DragUpdate@1 DragEnd@1 PinchStart@0 PinchStart@0 PinchUpdate@0 PinchEnd@0 ");
}

TEST_F(Fingers, AnyTouchOverTheUiCounts) {
    UiScreen screen;
    screen.add<Image>({0, 0, 100, 100});
    const auto isOver = [&] {
        runFrames();
        lua.doString("over = tostring(FingerManager.IsOverUI)");
        return lua.find("over").string() == "true";
    };

    moveTo({50, 50});
    EXPECT_TRUE(isOver());
    // Finger 1 lies outside the image, and the pointer resting at (50, 50) no longer counts. A
    // second finger inside is enough to turn the answer back.
    Input::post(TouchEvent{PointerAction::Down, {300, 300}, 1});
    EXPECT_FALSE(isOver());
    Input::post(TouchEvent{PointerAction::Down, {50, 50}, 2});
    EXPECT_TRUE(isOver());
}

}  // namespace
}  // namespace Tarvik
