/// The small moves that several states are made of.
#pragma once

#include <span>

#include "behaviour/decisions/dribbling.h"
#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik {

class PlayerBase;

namespace Moves {

/// A speed parameter counts only when it is above 0.
inline float speedOr(float forced, float otherwise) {
    return forced > 0.0f ? forced : otherwise;
}

/// From the player to the ball's place on the ground.
Vector3 toBall(const PlayerBase& player);

/// Leaves a player who is already in control alone, because a change of control ends the pass under way.
void takeControl(PlayerBase& player);
void releaseControl(PlayerBase& player);

/// Makes the place he stands on his steering target.
void stayPut(PlayerBase& player);
/// Replaces his path and makes its end his steering target.
void followPath(PlayerBase& player, std::span<const Vector3> path);
void stopAndWatchBall(PlayerBase& player);
/// Turns through as much of `angleLeft` as one step allows, and takes that off it. False when none was left.
bool turnThrough(PlayerBase& player, float& angleLeft);
void runAfterBall(PlayerBase& player);
/// Runs after a ball out of reach, or traps one too fast to play. True when neither is needed.
bool reachBall(PlayerBase& player);
/// Taps the ball toward himself. True once it is under him, stopped, and he is ready to play it.
bool pullBallIn(PlayerBase& player);
/// The correcting touch that keeps the ball at his feet.
void magnetTouch(PlayerBase& player, float touchPower);

/// Asks the force field for the way to `target`, or to the attacked goal, and aims the steering a second along it.
AIFunctions::DribbleMovement steerByForceField(PlayerBase& player, const Vector3& target, bool toGoal = false);

/// Settles whichever of receiver and pass type is still open. Null when the passer is alone on the pitch.
PlayerBase* chooseReceiver(const PlayerBase& passer, PlayerBase* forcedReceiver, FunctionType& passType);
/// The ball will not come to him by itself: it is on the ground and no longer rolls toward the pass's target.
bool passHasGoneAstray(const PlayerBase& player);
/// Tells the receiver's own behaviour tree, if he has one, that a pass is coming.
void alertReceiverTree(const PlayerBase& receiver);

}  // namespace Moves
}  // namespace Tarvik
