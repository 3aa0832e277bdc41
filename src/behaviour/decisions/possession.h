/// Whether a player has the ball, and whether something in motion has yet to reach a point.
#pragma once

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik {

class PlayerBase;
class SoccerBall;

namespace AIFunctions {

/// The largest squared difference between the ball's velocity and his own at which a player controls it.
inline float SqrControlVelocity = 10000.0f;

/// The ball is on the ground within kicking distance, in front of the player or at his heels, and controllable.
bool HasPossession(const SoccerBall& ball, const PlayerBase& player);
bool HasPossession(const PlayerBase& player);

bool BallWithinDistance(const SoccerBall& ball, const PlayerBase& player);
bool BallWithinDistance(const PlayerBase& player);
bool BallWithinMovement(const SoccerBall& ball, const PlayerBase& player);
/// The ball is within kicking distance, and either under the player or he faces `target`.
bool BallWithinDribble(const SoccerBall& ball, const PlayerBase& player, const Vector3& target);

/// "Close" as in closing: true while the target still lies ahead of the motion, however far.
bool CloseToTarget(const Vector3& source, const Vector3& velocity, const Vector3& target);
/// Always true while the ball flies a curve.
bool CloseToTarget(const SoccerBall& ball, const Vector3& target);
bool CloseToTarget(const PlayerBase& player, const Vector3& target);

}  // namespace AIFunctions
}  // namespace Tarvik
