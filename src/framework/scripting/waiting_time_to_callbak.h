/// Calls Lua functions after a delay in real time: once, several times, or until removed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/lua/handles.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarvik {

/// The function gets the owner table and the data table. After an error in it the timer stays, but fires no more.
class WaitingTimeToCallbak final : public Component {
public:
    static inline Ref<WaitingTimeToCallbak> Instance;

    struct TimerData {
        bool m_Loop = false;
        std::int32_t m_CallTimes = 1;
        std::int32_t m_EventId = 0;
        float m_WaitTime = 0.0f;
        LuaTable m_LuaTable;
        LuaFunction m_LuaFunc;
        LuaTable m_LuaData;

        void Clear() { *this = TimerData(); }
    };

    // Each answers the timer's id.
    std::int32_t AddTimerEvent(float time, const LuaTable& luaObj, const LuaFunction& luafunc,
                               const LuaTable& data = nullptr);
    std::int32_t AddTimerEvent(float time, const LuaTable& luaObj, const LuaFunction& luafunc, std::int32_t callTimes);
    std::int32_t AddTimerEvent(float time, const LuaTable& luaObj, const LuaFunction& luafunc, bool isLoop);

    /// Every timer of this owner.
    void RemoveTimerEvent(const LuaTable& luaObj);
    /// The first with this owner and function.
    void RemoveTimerEvent(const LuaTable& table, const LuaFunction& func);
    void RemoveTimerEvent(std::int32_t eventId) { mEventDict.erase(eventId); }
    bool IsEventexist(std::int32_t eventId) const { return mEventDict.contains(eventId); }

    std::int32_t GetCallbackId();

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    static constexpr std::int32_t kFirstId = 1000;

    std::int32_t add(TimerData timer);
    Routine fire(std::int32_t eventId);

    std::int32_t callBackId = kFirstId;
    std::map<std::int32_t, std::shared_ptr<TimerData>> mEventDict;
};

}  // namespace Tarvik
