/// Named one-shot timers that are polled at an interval. It exists only where a script adds it.
#pragma once

#include <map>
#include <string>

#include "engine/lua/handles.h"
#include "framework/util/manager.h"

namespace Tarvik {

struct TimeInfo {
    float statrTime = 0.0f;
    bool effectByTimeScale = false;  // game time, not real time
    float callTime = 0.0f;           // seconds after `statrTime`
    LuaFunction func;
    bool isCall = false;
    LuaTable luaParams;
};

class TimerManager final : public Manager {
public:
    void LaunchInitialize() override {}

    /// Polls at once and then every `value` seconds of game time.
    void StartTimer(float value);
    void StopTimer() { stopAllRoutines(); }

    void AddTimerEvent(const std::string& key, float fTime, const LuaFunction& func, const LuaTable& luaParams,
                       bool effectByTimeScale);
    void RemoveTimerEvent(const std::string& key) { mTimeMap.erase(key); }

    float interval = 0.0f;

private:
    Routine poll(float period);
    void Run();

    std::map<std::string, TimeInfo> mTimeMap;
};

}  // namespace Tarvik
