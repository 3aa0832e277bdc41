/*
 * Keeps timers in a map by key and fires the due ones from a polling routine. A timer fires at the
 * first poll at or after its time, so the interval limits its precision.
 */
#include "framework/scripting/timer_manager.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Tarvik {
namespace {

constexpr std::size_t kSuspiciouslyManyTimers = 20;

float clockOf(bool effectByTimeScale) {
    return static_cast<float>(effectByTimeScale ? Time::now() : Time::realNow());
}

}  // namespace

void TimerManager::StartTimer(float value) {
    interval = value;
    startRoutine(poll(value));
}

void TimerManager::AddTimerEvent(const std::string& key, float fTime, const LuaFunction& func,
                                 const LuaTable& luaParams, bool effectByTimeScale) {
    const TimeInfo timer{clockOf(effectByTimeScale), effectByTimeScale, fTime, func, /*isCall=*/false, luaParams};
    // A key still in use keeps its old timer; the new one is dropped.
    if (!mTimeMap.emplace(key, timer).second)
        return Log::error("TimerManager.AddTimerEvent,重复订阅定时器，key:" + key);
    if (mTimeMap.size() >= kSuspiciouslyManyTimers) Log::error("TimerManager,定时器超过20个！");
}

Routine TimerManager::poll(float period) {
    for (;;) {
        // Guarded so that a failing callback does not end the polling.
        Log::guarded([this] { Run(); });
        co_yield Seconds{period};
    }
}

void TimerManager::Run() {
    std::vector<std::string> due;
    for (const auto& [key, timer] : mTimeMap)
        if (!timer.isCall && clockOf(timer.effectByTimeScale) - timer.statrTime >= timer.callTime) due.push_back(key);

    for (const std::string& key : due) {
        // Taken out before the call, so the callback may add the same key again. An earlier
        // callback may have removed this one, hence the check.
        const auto entry = mTimeMap.extract(key);
        if (!entry) continue;
        entry.mapped().isCall = true;
        entry.mapped().func.call(entry.mapped().luaParams);
    }
}

}  // namespace Tarvik
