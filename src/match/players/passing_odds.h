#pragma once

#include "behaviour/geometry/line.h"
#include "match/players/player_base.h"

namespace Tarvik {

/// Judges one player's passes. Odds are 1 for a pass that nobody threatens, and go below 0 when several do.
class PassingOdds {
public:
    struct Choice {
        FunctionType type;
        float odds;
    };

    explicit PassingOdds(const PlayerBase& passer, float ballVelocityMultiplier = 1);

    float GetPassingOdds(const PlayerBase& target, FunctionType passType) const;
    float GetPassingOdds(Vector3 point, FunctionType passType) const;
    /// Among equals, a short pass goes before a long one and a long one before a high one.
    Choice bestPassTo(const PlayerBase& target) const;

private:
    float riskFrom(const PlayerBase& opponent, const Line3& lane, bool high) const;

    const PlayerBase& passer_;
    Vector3 start_;
    float ballVelocityMultiplier_;
};

}  // namespace Tarvik
