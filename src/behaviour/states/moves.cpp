/*
 * Supplies the steps that states combine to steer, turn, trap, tap and pass. The functions
 * remember nothing between calls: whatever lasts is written to the player, his steering, his team,
 * the ball or a reference argument. Those that return a bool tell the caller whether to go on or
 * call again on a later step.
 */
#include "behaviour/states/moves.h"

#include "behaviour/decisions/possession.h"
#include "behaviour/geometry/my_math.h"
#include "behaviour/steering/steering_behivor.h"
#include "engine/trees/behavior_tree.h"
#include "match/ball/soccer_ball.h"
#include "match/players/player_base.h"
#include "match/teams/team_base.h"

namespace Tarvik::Moves {

Vector3 toBall(const PlayerBase& player) {
    return player.Ball().groundPosition() - player.position();
}

void takeControl(PlayerBase& player) {
    if (!player.IsControllingPlayer()) player.team().setController(player);
}

void releaseControl(PlayerBase& player) {
    if (player.IsControllingPlayer()) player.team().LostControl();
}

void stayPut(PlayerBase& player) {
    player.steering().target = player.position();
}

void followPath(PlayerBase& player, std::span<const Vector3> path) {
    SteeringBehivor& steering = player.steering();
    steering.FollowPathOn();
    steering.AddWaypointPath(path);
    steering.MarkWaypoint();
}

void stopAndWatchBall(PlayerBase& player) {
    player.velocity = kZero;
    player.TrackBall();
}

// With 50 degrees left and 20 allowed per step, the calls turn 20, 20 and 10. The third still
// returns true; the fourth finds nothing left and returns false.
bool turnThrough(PlayerBase& player, float& angleLeft) {
    if (MyMath::Zero(angleLeft)) return false;
    const float angle = player.ClampTurnRate(angleLeft);
    player.RotateForwardAround(angle);
    angleLeft -= angle;
    return true;
}

void runAfterBall(PlayerBase& player) {
    player.steering().SeekOn();
    player.steering().target = player.Ball().groundPosition();
}

// Does at most one thing a call, and range comes first: a ball out of reach is chased, never
// trapped.
bool reachBall(PlayerBase& player) {
    if (!player.BallWithinKickingRange()) {
        runAfterBall(player);
        return false;
    }
    if (!AIFunctions::BallWithinMovement(player.Ball(), player)) {
        player.Trap();
        return false;
    }
    return true;
}

bool pullBallIn(PlayerBase& player) {
    // A squared distance, so the ball counts as underfoot within about 0.7.
    constexpr float kSqrUnderfoot = 0.5f;
    constexpr float kPullForce = 5.0f;

    const Vector3 offset = toBall(player);
    if (sqrLength(offset) < kSqrUnderfoot) {
        player.Trap();
        // Drops the cooldown that the last tap may have left, so the next action need not wait.
        player.ClearActionTime();
        return true;
    }
    // The cooldown spaces the taps out; between them the ball is left to roll.
    if (player.ReadyForNextAction()) {
        // `offset` points from him to the ball, so its negative sends the ball to him.
        player.Ball().Kick(-offset, kPullForce);
        player.AddCDTime(CDType::DribbleLateral);
    }
    return false;
}

void magnetTouch(PlayerBase& player, float touchPower) {
    constexpr float kBufferRadius = 0.1f;
    player.Ball().Kick(player.MagnetDribble(touchPower, kBufferRadius));
}

// `target` is ignored when `toGoal` is set.
AIFunctions::DribbleMovement steerByForceField(PlayerBase& player, const Vector3& target, bool toGoal) {
    const auto movement = toGoal ? AIFunctions::GetBestDribbleMovement(player.Pitch(), player)
                                 : AIFunctions::GetBestDribbleMovement(player.Pitch(), player, target);
    player.steering().target = player.position() + movement.desiredDirection * movement.desiredVelocity;
    return movement;
}

// A type already given is kept, and only the receiver may be chosen. With neither given, the
// pointer lets the search fill in the type along with the receiver. With only a receiver given,
// the type is chosen to suit him.
PlayerBase* chooseReceiver(const PlayerBase& passer, PlayerBase* forcedReceiver, FunctionType& passType) {
    if (passType != FunctionType::None) return forcedReceiver ? forcedReceiver : passer.GetBestReceiver(passType);
    if (!forcedReceiver) return passer.GetBestReceiver(&passType);
    passType = passer.GetBestPassMethod(*forcedReceiver);
    return forcedReceiver;
}

bool passHasGoneAstray(const PlayerBase& player) {
    const SoccerBall& ball = player.Ball();
    return !ball.inTheAir() && !AIFunctions::CloseToTarget(ball, ball.passingTarget());
}

void alertReceiverTree(const PlayerBase& receiver) {
    if (BehaviorTree* tree = receiver.behaviorTree()) tree->sendEvent("ReceiveBall");
}

}  // namespace Tarvik::Moves
