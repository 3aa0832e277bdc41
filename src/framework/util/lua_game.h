/// The scripts' callbacks for keys, gestures, clicks, contacts and the application's life.
#pragma once

#include <optional>

#include "engine/lua/handles.h"
#include "framework/prelude.h"

namespace Tarvik {

/// The functions of the game table with which the scripts reported ready; null where the table has none.
struct LuaGame {
    /// Absent until the scripts report ready, and from a re-login or restart until they do so again.
    static std::optional<LuaGame>& current() {
        static std::optional<LuaGame> record;
        return record;
    }

    /// `LuaGame::notify(&LuaGame::OnFingerUp, event)`. Without a record, or without that callback, nothing happens.
    template <class... Arguments>
    static void notify(LuaFunction LuaGame::* callback, const Arguments&... arguments) {
        if (!current()) return;
        const LuaFunction function = *current().*callback;  // a copy, since the call may replace the record
        if (function) function.call(arguments...);
    }

    static LuaGame from(const LuaTable& table);

    LuaTable GameTable;
    LuaFunction OnPinchStart;
    LuaFunction OnPinchUpdate;
    LuaFunction OnPinchEnd;
    LuaFunction OnDragStart;
    LuaFunction OnDragUpdate;
    LuaFunction OnDragEnd;
    LuaFunction OnFingerUp;
    LuaFunction OnFingerDown;
    LuaFunction OnPointClick;
    LuaFunction OnPressBack;
    LuaFunction OnPressEnd;
    LuaFunction OnApplicationPause;
    LuaFunction OnLuaFileChange;
    LuaFunction OnTriggerEnter;
    LuaFunction SetStringByCH;
    LuaFunction SetStringByCX;
    LuaFunction OnHandleLog;
    LuaFunction OnDestroy;
};

}  // namespace Tarvik
