/*
 * Carries calls between the C++ side and the Lua scripts. Calls into Lua are joined into a dotted
 * name and go through the Lua manager, while calls from Lua are passed on to the timers, the
 * start-up code or the application. The only state kept here is the time of the last memory
 * clean-up.
 */
#include "framework/scripting/lua_calls.h"

#include "engine/assets/bundle.h"
#include "engine/core/clock.h"
#include "engine/scene/application.h"
#include "framework/scripting/lua_manager.h"
#include "framework/scripting/waiting_time_to_callbak.h"
#include "framework/util/log.h"
#include "framework/util/lua_helper.h"
#include "framework/util/startup.h"

namespace Tarvik::Util {
namespace {

constexpr double kSecondsBetweenCleanUps = 300.0;

double gcTimeTick = 0.0;

template <class... Options>
std::int32_t addTimer(float time, const LuaTable& luaObj, const LuaFunction& luaFunc, const Options&... options) {
    // The type of the extra argument selects the `AddTimerEvent` overload, so a table and a
    // boolean must arrive here unconverted.
    if (luaFunc) return WaitingTimeToCallbak::Instance->AddTimerEvent(time, luaObj, luaFunc, options...);
    LogError("WaitTimeToCallback  luaFunc == null ");
    return 0;
}

}  // namespace

LuaResults callMethodWith(std::string_view module, std::string_view func, std::initializer_list<LuaArgument> args) {
    const auto manager = LuaHelper::GetLuaManager();
    // Before the scripts have started, a call is dropped quietly and not queued.
    if (!manager || !manager->IsStart) return {};
    return manager->CallFunction(fmt::format("{}.{}", module, func), args);
}

LuaTable fetchTable(std::string_view module, std::string_view func) {
    const LuaResults results = CallMethod(module, func);
    // `front` needs at least one result, so an empty list becomes an empty table handle and ends
    // in the same error.
    LuaTable table = results.empty() ? LuaTable() : results.front().table();
    if (!table) throw Error("{}.{} returned no table", module, func);
    return table;
}

void OnLuaGameInitOK(const LuaTable& table) {
    Startup::GameInitOK(table);
}

std::int32_t WaitTimeToCallback(float time, const LuaTable& luaObj, const LuaFunction& luaFunc) {
    return addTimer(time, luaObj, luaFunc);
}

std::int32_t WaitTimeToCallback(float time, const LuaTable& luaObj, const LuaFunction& luaFunc, const LuaTable& data) {
    return addTimer(time, luaObj, luaFunc, data);
}

std::int32_t WaitTimeToCallback(float time, const LuaTable& luaObj, const LuaFunction& luaFunc, bool isLoop) {
    return addTimer(time, luaObj, luaFunc, isLoop);
}

void RemoveTimeCallback(std::int32_t mId) {
    WaitingTimeToCallbak::Instance->RemoveTimerEvent(mId);
}
void RemoveTimeCallback(const LuaTable& luaObj) {
    WaitingTimeToCallbak::Instance->RemoveTimerEvent(luaObj);
}

Ref<Camera> GetUICamera() {
    return Startup::m_UICamera;
}
Ref<Transform> GetManagerTran() {
    return Startup::root;
}

void ClearMemory() {
    // A request exactly 300 seconds after the last clean-up is still refused; one at 300.5 seconds
    // goes through.
    if (Time::realNow() - gcTimeTick <= kSecondsBetweenCleanUps) return;
    // The time is taken before the work, so the interval runs from the start of a clean-up and
    // counts even when there is no Lua manager.
    gcTimeTick = Time::realNow();
    Bundle::reclaimMemory();
    if (const auto manager = LuaHelper::GetLuaManager()) manager->LuaGC();
}

void QuitGame() {
    Application::quit();
}

}  // namespace Tarvik::Util
