/// The force that each steering behaviour asks for, before the agent's budget cuts it.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik {

class Boundary;
class PlayerBase;
class SoccerBall;

/// How early an arriving player starts to slow: the value scales the time he allows for the rest of the way.
enum class DecelerationType : std::uint8_t { Fast = 1, Normal = 2, Slow = 3 };

namespace Steering {

/// Seeking asks for no force inside this squared distance.
inline constexpr float kSqrSeekDeadZone = 0.1f;

Vector3 Seek(const PlayerBase& agent, const Vector3& target);
Vector3 Flee(const PlayerBase& agent, const Vector3& target);
Vector3 Arrive(const PlayerBase& agent, const Vector3& target, DecelerationType deceleration);
Vector3 Pursuit(const PlayerBase& agent, const PlayerBase& evader);
Vector3 Evade(const PlayerBase& agent, const PlayerBase& pursuer);
Vector3 Interpose(const PlayerBase& agent, const SoccerBall& ball, const Vector3& target, float distance);

/// Where the ball will be after the time it would take to roll as far as the agent now is from it.
Vector3 ballPursuitPoint(const PlayerBase& agent, const SoccerBall& ball);
/// Where `point`, moving with `other`, will be when the agent could meet it.
Vector3 meetingPoint(const PlayerBase& agent, const PlayerBase& other, const Vector3& point);

/// These two count the players tagged by the last neighbour search, other than the agent and `ignored`.
Vector3 Separation(const PlayerBase& agent, const PlayerBase* ignored);
Vector3 Alignment(const PlayerBase& agent, const PlayerBase* ignored);
/// Despite its name this pushes away from the centre of all players.
Vector3 Cohesion(const PlayerBase& agent);

Vector3 WallAvoidance(const PlayerBase& agent, const Boundary& walls, float feelerLength);
Vector3 ObstacleAvoidance(const PlayerBase& agent);

}  // namespace Steering
}  // namespace Tarvik
