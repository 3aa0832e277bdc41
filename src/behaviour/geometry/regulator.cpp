/*
 * Turns an update rate into a period and tells from game time whether the next run is due.
 */
#include "behaviour/geometry/regulator.h"

#include "behaviour/geometry/my_math.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace Tarvik {
namespace {

float periodOf(float updatesPerSecond) {
    if (MyMath::Zero(updatesPerSecond)) return 0.0f;
    return updatesPerSecond > 0.0f ? 1.0f / updatesPerSecond : -1.0f;
}

}  // namespace

Regulator::Regulator(float updatesPerSecond) : updatePeriod_(periodOf(updatesPerSecond)) {}

bool Regulator::Ready() {
    if (MyMath::Zero(updatePeriod_)) return true;
    if (updatePeriod_ < 0.0f || Time::now() < nextUpdateTime_) return false;
    // The wait starts from now and not from the time that was due, so late calls do not pile up.
    // At 2 per second it is 0.49 to 0.51 seconds.
    nextUpdateTime_ = Time::now() + updatePeriod_ + Random::game().range(-PeriodVariator, PeriodVariator);
    return true;
}

}  // namespace Tarvik
