/// Steps the engine's clock; no test sleeps for game time.
#pragma once

#include <cmath>
#include <functional>

#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace Testing {

inline constexpr double kFrame = 1.0 / 30.0;

inline void runFrames(int count = 1) {
    for (int i = 0; i < count; ++i) Engine::World::runFrame(kFrame);
}

inline void runSeconds(double seconds) {
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

/// Frames of exactly one physics step each.
inline void runSteps(int count = 1) {
    for (int i = 0; i < count; ++i) Engine::World::runFrame(0.02);
}

/// False when the condition has not come true within that much game time.
inline bool runUntil(const std::function<bool()>& condition, double seconds = 60.0) {
    for (double left = seconds; left > 0.0 && !condition(); left -= kFrame) runFrames();
    return condition();
}

/// The same for work on other threads: frames follow the wall clock.
bool waitUntil(const std::function<bool()>& condition, double seconds = 30.0);

}  // namespace Testing
