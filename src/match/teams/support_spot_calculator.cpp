/*
 * Lays a grid of spots over part of the playing area once, then scores every spot when the
 * regulator says so and keeps a copy of the best. GetBestSupportingSpot answers that copy without
 * looking at the clock, so the choice is refreshed only by calling
 * DetermineBestSupportingPosition. Scores depend on the team's controller, its supporter and the
 * opponents on the pitch at that moment.
 */
#include "match/teams/support_spot_calculator.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/debug_draw.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_base.h"
#include "match/pitch/soccer_param.h"
#include "match/teams/soccer_team.h"

namespace Tarvik {
namespace {

// The grid is laid over this much of the playing area.
constexpr float kWidthShare = 0.9f;
// Height here is the extent along z, and width the extent along x.
constexpr float kHeightShare = 0.8f;

constexpr float kPreferredDistance = 60;

}  // namespace

// Slices are sized for all of spotsAcross, but only spotsAcross / 2 - 1 columns are filled, which
// keeps the grid short of the halfway line: 10 gives 4 columns, while 3 gives none and leaves the
// grid empty.
SupportSpotCalculator::SupportSpotCalculator(std::int32_t spotsAcross, std::int32_t spotsAlong, const SoccerTeam& team)
    : team_(team), regulator_(SoccerParam::SupportSpotUpdateFreq) {
    const std::int32_t columns = spotsAcross / 2 - 1;
    if (columns <= 0 || spotsAlong <= 0) return;

    const Region& area = team.pitch().playingArea();
    const float sliceWidth = area.width() * kWidthShare / static_cast<float>(spotsAcross);
    const float sliceHeight = area.height() * kHeightShare / static_cast<float>(spotsAlong);
    // Half the uncovered strip plus half a slice puts each spot in the middle of its slice. With a
    // width of 100 and 10 across, a slice is 9 and the margin 9.5, so the insets are 9.5, 18.5,
    // 27.5 and 36.5.
    const float marginX = (area.width() * (1 - kWidthShare) + sliceWidth) / 2;
    const float marginZ = (area.height() * (1 - kHeightShare) + sliceHeight) / 2;

    for (std::int32_t column = 0; column < columns; ++column) {
        const float inset = marginX + static_cast<float>(column) * sliceWidth;
        // The two teams' grids mirror each other, each starting from its own edge.
        const float x = team.IsMine() ? area.left() + inset : area.right() - inset;
        for (std::int32_t row = 0; row < spotsAlong; ++row) {
            const float z = area.bottom() + marginZ + static_cast<float>(row) * sliceHeight;
            spots_.push_back({{x, team.pitch().playerBalanceHeight, z}});
        }
    }
}

Vector3 SupportSpotCalculator::DetermineBestSupportingPosition() {
    if (spots_.empty()) return team_.pitch().playingArea().center();
    // The first call scores the grid even when the regulator is not ready, since there is no spot
    // to answer yet.
    if (!regulator_.Ready() && best_) return best_->position;

    for (SupportSpot& spot : spots_) spot.socre = score(spot.position);
    // On equal scores the first spot in the grid wins, which is the one in the column nearest the
    // starting edge.
    best_ = *std::ranges::max_element(spots_, {}, &SupportSpot::socre);
    return best_->position;
}

void SupportSpotCalculator::DrawSpot(const SupportSpot& spot) {
    constexpr std::int32_t kSegments = 32;
    const Quaternion turn = rotationAbout(kUp, 360.0f / kSegments);
    Vector3 spoke = kRight * spot.socre;
    for (std::int32_t segment = 0; segment < kSegments; ++segment, spoke = turn * spoke)
        DebugDraw::line(spot.position + spoke, spot.position + turn * spoke, kWhite);
}

void SupportSpotCalculator::DrawGizmos() const {
    for (const SupportSpot& spot : spots_) DrawSpot(spot);
    if (best_) DrawSpot(*best_);
}

float SupportSpotCalculator::score(Vector3 spot) const {
    // While nobody controls the ball, the pass would come from wherever it lies.
    const PlayerBase* controller = team_.controller();
    const Vector3 from = controller ? controller->position() : team_.pitch().ball->groundPosition();

    float total = 1;
    // No receiver is named, so opponents farther away than the spot do not count against it.
    if (team_.IsPassSafeFromAllOpponents(from, spot, nullptr, SoccerParam::MaxPassingForce))
        total += SoccerParam::Spot_PassSafeScore;
    if (team_.CanShoot(spot, SoccerParam::MaxShootingForce)) total += SoccerParam::Spot_CanScoreFromPositionScore;
    if (team_.suppporter()) {
        // The bonus peaks at the preferred distance and falls off evenly on both sides: a spot 60
        // away earns all of it, 30 or 90 away half, and 120 or more nothing.
        const float closeness = kPreferredDistance - std::abs(kPreferredDistance - distance(from, spot));
        if (closeness > 0) total += closeness * SoccerParam::Spot_DistFromControllingPlayerScore / kPreferredDistance;
    }
    return total;
}

}  // namespace Tarvik
