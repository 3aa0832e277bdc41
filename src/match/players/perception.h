#pragma once

#include <cstdint>

#include "match/players/player_base.h"

namespace Tarvik {

/// What one player can see from where he stands at this moment, within a reach and perhaps within a cone.
class Perception {
public:
    /// All round him.
    Perception(const PlayerBase& viewer, float sqrReach) : Perception(viewer, kAllRound, sqrReach) {}
    Perception(const PlayerBase& viewer, float halfCosine, float sqrReach);

    bool sees(Vector3 point) const;
    bool seesOpponent() const;
    std::int32_t countOpponents() const;

private:
    static constexpr float kAllRound = -2;  // below every cosine

    const PlayerList& opponents_;
    Vector3 eye_, heading_;
    float halfCosine_, sqrReach_;
};

}  // namespace Tarvik
