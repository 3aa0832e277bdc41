#pragma once

namespace Tarvik {

/// Limits how often a costly computation runs. A small random dither keeps many regulators out of step.
class Regulator {
public:
    static constexpr float PeriodVariator = 0.01f;  // seconds, either way

    /// A rate of 0 sets no limit, and a negative one allows nothing.
    explicit Regulator(float updatesPerSecond);

    /// True when a run is due, which also starts the wait for the next.
    bool Ready();

private:
    float updatePeriod_;           // seconds; 0 is always and -1 never
    double nextUpdateTime_ = 0.0;  // game time
};

}  // namespace Tarvik
