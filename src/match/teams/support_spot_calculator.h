#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "behaviour/geometry/regulator.h"
#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik {

class SoccerTeam;

/// Scores a grid of spots in a team's half as places for a supporting player.
class SupportSpotCalculator {
public:
    struct SupportSpot {
        Vector3 position;
        float socre = 0;
    };

    SupportSpotCalculator(std::int32_t spotsAcross, std::int32_t spotsAlong, const SoccerTeam& team);

    /// Scores the grid again when that is due. A grid without spots answers the centre spot.
    Vector3 DetermineBestSupportingPosition();
    Vector3 GetBestSupportingSpot() { return best_ ? best_->position : DetermineBestSupportingPosition(); }
    const std::vector<SupportSpot>& spots() const { return spots_; }

    /// Debug lines: a circle round the spot whose radius is its score.
    static void DrawSpot(const SupportSpot& spot);
    void DrawGizmos() const;

private:
    float score(Vector3 spot) const;

    const SoccerTeam& team_;
    std::vector<SupportSpot> spots_;
    std::optional<SupportSpot> best_;
    Regulator regulator_;
};

}  // namespace Tarvik
