/// Where the program and the scripts meet: calls by name, the ready report, timers and the memory clean-up.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/lua/handles.h"
#include "framework/prelude.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Tarvik::Util {

LuaResults callMethodWith(std::string_view module, std::string_view func, std::initializer_list<LuaArgument> args);

/// Calls `module.func(args...)`. The results are empty when the scripts have not started, when there is no such
/// function (which is logged) and when it returns nothing. An error inside the script is thrown as a `LuaError`.
template <class... Arguments>
LuaResults CallMethod(std::string_view module, std::string_view func, const Arguments&... args) {
    return callMethodWith(module, func, {LuaArgument(args)...});
}

/// The table that `module.func()` returns first; anything else is an error.
LuaTable fetchTable(std::string_view module, std::string_view func);

/// The scripts' ready report.
void OnLuaGameInitOK(const LuaTable& table);

// Timers of `WaitingTimeToCallbak`. The id is 0, after an error in the log, when there is no function.
std::int32_t WaitTimeToCallback(float time, const LuaTable& luaObj, const LuaFunction& luaFunc);
std::int32_t WaitTimeToCallback(float time, const LuaTable& luaObj, const LuaFunction& luaFunc, const LuaTable& data);
std::int32_t WaitTimeToCallback(float time, const LuaTable& luaObj, const LuaFunction& luaFunc, bool isLoop);
void RemoveTimeCallback(std::int32_t mId);
void RemoveTimeCallback(const LuaTable& luaObj);

Ref<Camera> GetUICamera();
/// The start-up controller's transform, under which the managers live.
Ref<Transform> GetManagerTran();

/// Gives back what nothing uses any more, at most once in five minutes.
void ClearMemory();
void QuitGame();

// The scripts ask for these; a player's build has no editor, profiler or console.
inline bool CheckEnvironment() {
    return true;
}
inline bool IsEdit() {
    return false;
}
inline void ProfilerBeginSample(std::string_view /*strFunName*/) {}
inline void ProfilerEndSample() {}
inline void ClearConsole() {}

}  // namespace Tarvik::Util
