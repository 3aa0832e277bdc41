/*
 * Keeps each timer as a pooled record in `mEventDict` and runs one routine for it. The
 * `AddTimerEvent` overloads fill in a `TimerData`; `add` moves it into the record, files it under
 * a new id and starts `fire`. Removal just erases the map entry, which the routine finds out when
 * it wakes. `OnStart` must have made the pool before the first timer is added.
 */
#include "framework/scripting/waiting_time_to_callbak.h"

#include <algorithm>
#include <limits>

#include "framework/util/lua_helper.h"
#include "resources/pools/object_pool_manager.h"

namespace Tarvik {

void WaitingTimeToCallbak::OnStart() {
    LuaHelper::GetObjectPoolManager()->CreatePool<TimerData>(nullptr, nullptr, /*isCreate=*/true);
}

std::int32_t WaitingTimeToCallbak::AddTimerEvent(float time, const LuaTable& luaObj, const LuaFunction& luafunc,
                                                 const LuaTable& data) {
    return add({.m_WaitTime = time, .m_LuaTable = luaObj, .m_LuaFunc = luafunc, .m_LuaData = data});
}

std::int32_t WaitingTimeToCallbak::AddTimerEvent(float time, const LuaTable& luaObj, const LuaFunction& luafunc,
                                                 std::int32_t callTimes) {
    return add({.m_CallTimes = callTimes, .m_WaitTime = time, .m_LuaTable = luaObj, .m_LuaFunc = luafunc});
}

std::int32_t WaitingTimeToCallbak::AddTimerEvent(float time, const LuaTable& luaObj, const LuaFunction& luafunc,
                                                 bool isLoop) {
    return add({.m_Loop = isLoop, .m_WaitTime = time, .m_LuaTable = luaObj, .m_LuaFunc = luafunc});
}

void WaitingTimeToCallbak::RemoveTimerEvent(const LuaTable& luaObj) {
    if (luaObj) std::erase_if(mEventDict, [&](const auto& entry) { return entry.second->m_LuaTable == luaObj; });
}

void WaitingTimeToCallbak::RemoveTimerEvent(const LuaTable& table, const LuaFunction& func) {
    const auto first = std::ranges::find_if(mEventDict, [&](const auto& entry) {
        return entry.second->m_LuaTable == table && entry.second->m_LuaFunc == func;
    });
    if (first != mEventDict.end()) mEventDict.erase(first);
}

std::int32_t WaitingTimeToCallbak::GetCallbackId() {
    // The increment comes first, so the first id is 1001. The largest value is never given out, as
    // it turns into 1000.
    if (++callBackId == std::numeric_limits<std::int32_t>::max()) callBackId = kFirstId;
    return callBackId;
}

std::int32_t WaitingTimeToCallbak::add(TimerData timer) {
    auto record = LuaHelper::GetObjectPoolManager()->Get<TimerData>();
    if (!record) throw Error("timers cannot be added before their component has started");
    const std::int32_t id = timer.m_EventId = GetCallbackId();
    *record = std::move(timer);
    // Must come before `fire` is started, which looks its record up with `at` and would throw on a
    // missing id.
    mEventDict[id] = std::move(record);
    startRoutine(fire(id));
    return id;
}

Routine WaitingTimeToCallbak::fire(std::int32_t eventId) {
    // This share keeps the record alive when a removal erases the map entry during the wait or the
    // call.
    const std::shared_ptr<TimerData> timer = mEventDict.at(eventId);
    do {
        co_yield RealSeconds{timer->m_WaitTime};
        if (!IsEventexist(eventId) || !timer->m_LuaFunc) co_return;
        timer->m_LuaFunc.call(timer->m_LuaTable, timer->m_LuaData);
        // A count of 3 goes to 2, 1 and 0 over three calls. A count of 0 still gives one call,
        // since the test comes after it.
        if (timer->m_CallTimes > 0) --timer->m_CallTimes;
    } while (timer->m_Loop || timer->m_CallTimes > 0);

    timer->Clear();
    LuaHelper::GetObjectPoolManager()->Release(timer);
    mEventDict.erase(eventId);
}

}  // namespace Tarvik
