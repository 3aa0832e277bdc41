/*
 * Steers a dribble by a field of forces. The spots for the nearest opponents, the two nearest
 * pitch lines and the target are built on the ground plane and summed into one movement. The
 * length of that movement then selects a speed band, and the band selects the speed and the touch
 * force. Apart from the list borrowed from GetClosestPlayers, nothing is kept between calls.
 */
#include "behaviour/decisions/dribbling.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "behaviour/decisions/closest_players.h"
#include "behaviour/geometry/my_math.h"
#include "engine/scene/scene_object.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_base.h"
#include "match/players/player_base.h"
#include "match/teams/team_base.h"

namespace Tarvik::AIFunctions {
namespace {

// Also sizes the array in fieldMovement, so raising it needs no second change.
constexpr std::int32_t kOpponentsFelt = 5;
/// Seconds. The dribbler and his opponents are all taken where they will be by then.
constexpr float kLookAhead = 0.25f;

Vector3 flat(const Vector3& point) {
    return {point.x, 0.0f, point.z};
}

ForceSpot opponentSpot(const PlayerBase& opponent) {
    return {.origin = flat(opponent.FuturePosition(kLookAhead)),
            .magnetType = MagnetType::Repel,
            .decayType = DecayType::Variable,
            .exp = 1.0f,
            .power = 2.0f,
            .scale = 10.0f,
            .source = opponent.sceneObject().name()};
}

ForceSpot lineSpot(const Vector3& origin, std::string_view source) {
    return {.origin = origin,
            .magnetType = MagnetType::Repel,
            .decayType = DecayType::Variable,
            .exp = 0.7f,
            .power = 4.0f,
            .scale = 20.0f,
            .source = source};
}

/// A little stronger than a line, so that the dribbler can still reach a goal that stands on one.
ForceSpot goalSpot(const Vector3& target, PlayerRole role) {
    // Ranges from 4.025 for a goalkeeper or centre back to 4.075 for a centre forward, against 4
    // for a line.
    return {.origin = flat(target),
            .magnetType = MagnetType::Attract,
            .decayType = DecayType::Constant,
            .power = 4.025f + 0.05f * GetMindSet(role),
            .source = "da goal"};
}

float weightAt(const ForceSpot& spot, float dist) {
    if (spot.decayType == DecayType::Constant) return 1.0f;
    if (dist >= spot.scale) return 0.0f;
    const float weight = 1.0f - dist / spot.scale;
    return spot.exp == 1.0f ? weight : std::pow(weight, spot.exp);
}

Vector3 fieldMovement(const SoccerBase& pitch, const PlayerBase& player, const Vector3& target) {
    constexpr float kDampingDistance = 1.0f;

    const Vector3 pos = player.position();
    // Three more places for the two lines and the target. Only the first `count` entries are used,
    // as a team may yield fewer opponents.
    std::array<ForceSpot, kOpponentsFelt + 3> field;
    std::size_t count = 0;
    for (const PlayerBase* opponent : GetClosestPlayers(player.team().opponent(), pos, kOpponentsFelt))
        field[count++] = opponentSpot(*opponent);
    // The sign of his position picks the line on his own side of the middle; the opposite line is
    // left out.
    field[count++] = lineSpot({pitch.pitchHalfWidth() * signOf(pos.x), 0.0f, pos.z}, "backline");
    field[count++] = lineSpot({pos.x, 0.0f, pitch.pitchHalfHeight() * signOf(pos.z)}, "sideline");
    field[count++] = goalSpot(target, player.role());
    // Measured from where he will be, to agree with the opponents' future positions. At a speed of
    // 8 that is 2 units ahead.
    return GetForceFieldMovement(std::span(field).first(count), flat(pos) + player.velocity * kLookAhead,
                                 player.sprintVelocity(), kDampingDistance);
}

}  // namespace

DribbleMovement GetBestDribbleMovement(const SoccerBase& pitch, const PlayerBase& player) {
    constexpr float kWidthKept = 0.25f;  // of his distance from the middle, at the half-way line

    const Vector3 pos = player.position();
    const float halfWidth = pitch.pitchHalfWidth();
    const float nearness = clamp01(std::abs(pos.x) / halfWidth);
    // Sideways, the target keeps a quarter of his offset at the half-way line and none at a goal
    // line. With a half width of 50, a player at x = 25 and z = 20 has nearness 0.5 and aims at z
    // = 0.25 * 20 * 0.75 = 3.75.
    const Vector3 target{-player.team().GetSide() * halfWidth, 0.0f, kWidthKept * pos.z * (1.0f - square(nearness))};
    return GetBestDribbleMovement(pitch, player, target);
}

DribbleMovement GetBestDribbleMovement(const SoccerBase& pitch, const PlayerBase& player, const Vector3& target) {
    constexpr float kEagerness = 2.6f;  // any clear pull of the field is worth a sprint

    const PlayerProperty& prop = player.property();
    const Vector3 movement = fieldMovement(pitch, player, target);
    // Capped at his sprint speed, so a player whose sprint speed is below 12 never reaches the
    // sprint band here. For the others a movement of about 4.6 is enough, since 4.6 * 2.6 is
    // roughly 12.
    const float wanted = std::min(std::max(length(movement) * kEagerness, prop.idleVelocity), prop.sprintVelocity);
    VelocityType vt = VelocityType::Idle;
    // Sets `vt`, which the touch force below depends on.
    const float speed = RangeVelocity(prop, wanted, vt);
    return {MyMath::Normalize(movement, player.Forward()), speed, GetPlayerTouchForce(player, vt), vt};
}

// Take a pull of strength 4 straight ahead and a repelling spot of power 2 and scale 10 at
// distance 5 on the same line. The second has strength 1, so the result is (4 - 1) / 5 of the
// sprint speed.
Vector3 GetForceFieldMovement(std::span<const ForceSpot> forceField, const Vector3& currentPos, float sprintVelocity,
                              float attractorDampingDistance) {
    Vector3 force = kZero;
    float sum = 0.0f;
    for (const ForceSpot& spot : forceField) {
        const Vector3 toSpot = spot.origin - currentPos;
        const float dist = length(toSpot);
        const float strength = spot.power * weightAt(spot, dist);
        // Counted before the skip below: a spot right at the position has no direction, but its
        // strength still dilutes the others.
        sum += strength;
        if (dist <= kTinyLength) continue;
        // Dividing by the distance leaves a unit direction. An attractor at half the damping
        // distance pulls with half its strength; a repeller is not damped.
        const float pull =
            spot.magnetType == MagnetType::Repel ? -1.0f / dist : 1.0f / std::max(dist, attractorDampingDistance);
        force += toSpot * (pull * strength);
    }
    return sum != 0.0f ? force * (sprintVelocity / sum) : kZero;
}

// Tested from the fastest band down, with each lower limit included: 9 gives a walk at the
// player's own walking speed, and 12 a sprint.
float RangeVelocity(const PlayerProperty& prop, float velocity, VelocityType& vt) {
    if (velocity >= walkSprintSwitch) {
        vt = VelocityType::Sprint;
        return prop.sprintVelocity;
    }
    if (velocity >= dribbleWalkSwitch) {
        vt = VelocityType::Walk;
        return prop.walkVelocity;
    }
    if (velocity >= idleDribbleSwitch) {
        vt = VelocityType::Dribble;
        return prop.dribbleVelocity;
    }
    vt = VelocityType::Idle;
    return velocity;
}

float ClampVelocity(const PlayerProperty& prop, float velocity) {
    return std::min(std::max(velocity, 0.0f), prop.sprintVelocity);
}

float GetPlayerTouchForce(const PlayerBase& player, VelocityType vt) {
    return vt == VelocityType::Sprint ? player.property().dribbleSprintForce : player.property().dribbleForce;
}

CDType GetCDTypeFromVelocityType(VelocityType vt) {
    return vt == VelocityType::Sprint ? CDType::DribbleSprint : CDType::Dribble;
}

float GetMindSet(PlayerRole role) {
    switch (role) {
        case PlayerRole::GK:
        case PlayerRole::CB: return 0.0f;
        case PlayerRole::LB:
        case PlayerRole::RB:
        case PlayerRole::DM: return 0.25f;
        case PlayerRole::CF: return 1.0f;
        default: return 0.5f;
    }
}

Vector3 GetMagnetDribbleForce(const PlayerBase& player, float touchPower) {
    // The first term grows with the ball's distance from the point that GetAhead returns and
    // vanishes there.
    const Vector3 ballVelocity = player.Ball().velocity();
    return (player.GetAhead() - player.Ball().position()) * touchPower -
           ballVelocity * (1.0f - dot(ballVelocity, player.Forward()));
}

}  // namespace Tarvik::AIFunctions
