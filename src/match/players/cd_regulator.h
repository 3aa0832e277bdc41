#pragma once

#include "engine/core/clock.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Spaces out one player's touches of the ball.
class CDRegulator {
public:
    void AddCDTime(float timeInSeconds) {
        lastCDTime_ = timeInSeconds;
        nextCDTime_ = Time::now() + timeInSeconds;
    }
    void Reset() { nextCDTime_ = 0; }
    bool Ready() const { return Time::now() >= nextCDTime_; }
    float GetLastCDTime() const { return lastCDTime_; }

private:
    double nextCDTime_ = 0;  // game time
    float lastCDTime_ = 0;
};

}  // namespace Tarvik
