/*
 * Copies the viewer's position and heading once, then tests points, or the opponents' positions at
 * the time of the call, against a squared reach and a cone.
 */
#include "match/players/perception.h"

#include <algorithm>

#include "match/teams/team_base.h"

namespace Tarvik {

Perception::Perception(const PlayerBase& viewer, float halfCosine, float sqrReach)
    : opponents_(viewer.team().opponent().memebers()),
      eye_(viewer.position()),
      heading_(viewer.Forward()),
      halfCosine_(halfCosine),
      sqrReach_(sqrReach) {}

bool Perception::sees(Vector3 point) const {
    const Vector3 offset = point - eye_;
    // Both limits are strict: at a half cosine of 0.5, a point 60 degrees off the heading is out.
    return sqrLength(offset) < sqrReach_ && dot(normalized(offset), heading_) > halfCosine_;
}

bool Perception::seesOpponent() const {
    return std::ranges::any_of(opponents_, [this](const auto& opponent) { return sees(opponent->position()); });
}

std::int32_t Perception::countOpponents() const {
    return static_cast<std::int32_t>(
        std::ranges::count_if(opponents_, [this](const auto& opponent) { return sees(opponent->position()); }));
}

}  // namespace Tarvik
