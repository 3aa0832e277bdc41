/*
 * Builds the record of script callbacks by looking up each function in the game table under a
 * fixed name.
 */
#include "framework/util/lua_game.h"

#include <string_view>

namespace Tarvik {

LuaGame LuaGame::from(const LuaTable& table) {
    // The names must match the script's keys exactly. Each is looked up once, so a function that
    // the script puts into its table later is not seen until `from` runs again and its result
    // replaces the record.
    const auto function = [&table](std::string_view name) { return table.get(name).function(); };

    LuaGame game;
    game.GameTable = table;
    game.OnDragEnd = function("OnDragEnd");
    game.OnTriggerEnter = function("OnTriggerEnter");
    game.OnDragStart = function("OnDragStart");
    game.OnDragUpdate = function("OnDragUpdate");
    game.OnFingerDown = function("OnFingerDown");
    game.OnFingerUp = function("OnFingerUp");
    game.OnPinchStart = function("OnPinchStart");
    game.OnPinchUpdate = function("OnPinchUpdate");
    game.OnPinchEnd = function("OnPinchEnd");
    game.OnPointClick = function("OnPointClick");
    game.OnPressBack = function("OnPressBack");
    game.OnPressEnd = function("OnPressEnd");
    game.OnApplicationPause = function("OnApplicationPause");
    game.OnLuaFileChange = function("OnLuaFileChange");
    game.SetStringByCH = function("SetStringByCH");
    game.SetStringByCX = function("SetStringByCX");
    game.OnHandleLog = function("OnHandleLog");
    game.OnDestroy = function("OnDestroy");
    return game;
}

}  // namespace Tarvik
