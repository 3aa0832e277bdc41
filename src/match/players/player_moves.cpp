// The touches and detours that a player works out for his states.

#include <algorithm>
#include <cmath>
#include <utility>

#include "behaviour/geometry/my_math.h"
#include "behaviour/steering/steering_behivor.h"
#include "engine/graphics/debug_draw.h"
#include "match/ball/soccer_ball.h"
#include "match/players/player_base.h"
#include "match/teams/team_base.h"

namespace Tarvik {
namespace {

/// The cosine above which two directions count as one.
constexpr float kAligned = 0.9f;

/// The way round an opponent is cut into this many parts, and the last is left out.
constexpr std::int32_t kArcParts = 5;

constexpr Color kPathColor{0, 1, 0, 1};
constexpr float kPathShownFor = 60;  // seconds

}  // namespace

void PlayerBase::Trap() {
    Ball().TrapByVelocity(maxForce);
}

// Picks a touch that draws the ball towards him or, at his feet, to `boundingRadius()` in front of
// him, then corrects it for the ball's present roll.
Vector3 PlayerBase::MagnetDribble(float touchPower, float bufferRadius) const {
    const Vector3 offset = Ball().position() - position();
    const float gap = length(offset);
    const bool atHisFeet = gap < bufferRadius || dot(normalized(offset), Forward()) >= kAligned;
    // At his feet the pull follows the gap beyond the radius: a ball 0.5 too far is touched back
    // at half power, and one too close is pushed forward.
    const Vector3 pull = atHisFeet ? Forward() * std::clamp(gap - boundingRadius(), -1.0f, 1.0f) : normalized(offset);
    const Vector3 touch = -pull * touchPower;

    const Vector3 rolling = Ball().velocity();
    // Taking off the roll leaves just the touch once the result is added to the ball's velocity:
    // rolling (2, 0, 0) and touch (0, 0, 3) give (-2, 0, 3).
    return dot(normalized(rolling), normalized(touch)) < kAligned ? touch - rolling : touch;
}

// Lays waypoints on a circle round the opponent; `breakDiameter` is their distance from his
// centre.
void PlayerBase::Breakthough(const PlayerBase& opponent, float breakDiameter) {
    const Vector3 center = opponent.position();
    const Vector3 away = position() - center;
    Vector3 arcStart = normalized(away);
    Vector3 previous = position();
    const auto addWaypoint = [&](Vector3 direction) {
        const Vector3 point = center + direction * breakDiameter;
        steering().AddWaypoint(point);
        DebugDraw::line(std::exchange(previous, point), point, kPathColor, kPathShownFor);
    };

    if (sqrLength(away) > square(breakDiameter)) {
        // The angle at the centre between the player and the tangent point: 10 away from a circle
        // of 5 gives acos(0.5), 60 degrees.
        const float toTangent = std::acos(std::min(breakDiameter / length(away), 1.0f)) * kRadiansToDegrees;
        arcStart = normalized(MyMath::RotateAroundOrigin(away, toTangent * signOf(dot(opponent.Side(), away))));
        addWaypoint(arcStart);
    }
    // With 150 degrees to go, the steps are 30 and the waypoints lie at 30, 60, 90 and 120.
    const float partAngle = signedAngle(arcStart, -opponent.Forward(), kUp) / kArcParts;
    for (std::int32_t part = 1; part < kArcParts; ++part)
        addWaypoint(MyMath::RotateAroundOrigin(arcStart, partAngle * static_cast<float>(part)));
    steering().MarkWaypoint();
}

// True means that nothing is in the way and `force` is zero; otherwise `force` is a unit vector
// towards a point beside the opponent, on the side that the sign of `side` picks.
bool PlayerBase::Avoidance(const PlayerBase* opponent, float /*halfCosine*/, float dist, float side,
                           Vector3& force) const {
    force = kZero;
    if (!opponent || !OpponentInFront(*opponent, square(dist))) return true;
    force = normalized(opponent->position() + opponent->Side() * (dist * side) - position());
    return false;
}

Vector3 PlayerBase::OpponentAntiforce(float sqrDist) const {
    Vector3 push = kZero;
    for (const auto& opponent : team().opponent().memebers()) {
        const Vector3 away = position() - opponent->position();
        const float sqrGap = sqrLength(away);
        // Dividing by the squared gap leaves a push of 1 / gap, so 0.5 from an opponent 2 away and
        // 0.25 from one 4 away. One on the same spot would divide by zero and is skipped.
        if (sqrGap < sqrDist && !MyMath::SqrZero(sqrGap)) push += away / sqrGap;
    }
    return push;
}

}  // namespace Tarvik
