/*
 * Moves or turns a field player by way of his steering. Enter switches a steering behaviour on and
 * Exit switches the same one off, so the two must stay a pair; Execute looks at how far he has
 * come and reports running or ends the state. Where he goes is held in the steering, as `target`,
 * `steeringTarget` or a way-point path, and not in the state. Ending goes through succeed or fail,
 * which put him in his idle state, so nothing may follow them in their branch.
 */
#include "behaviour/states/movement_states.h"

#include <cmath>

#include "behaviour/decisions/possession.h"
#include "behaviour/geometry/bezier3.h"
#include "behaviour/geometry/my_math.h"
#include "behaviour/states/moves.h"
#include "behaviour/steering/steering_behivor.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_base.h"
#include "match/players/field_player.h"
#include "match/teams/team_base.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {

// Sets no target and no speed. The derived state supplies the target, in its own Enter or in
// Execute.
void ReturnState::Enter(FieldPlayer& player) {
    player.steering().ArriveOn();
    player.TaskRunning();
}

void ReturnState::Exit(FieldPlayer& player) {
    player.steering().ArriveOff();
}

void ReturnHomeRegion::Enter(FieldPlayer& player) {
    ReturnState::Enter(player);
    // If he is already inside, the old target stays, and the first Execute replaces it with the
    // place he stands on.
    if (!player.InHomeRegion()) player.steering().target = player.HomeRegion().center();
}

void ReturnHomeRegion::Execute(FieldPlayer& player) {
    if (!player.InHomeRegion()) return player.TaskRunning();
    // Being inside is enough, so he usually stops short of the centre. Without this the steering
    // would keep the centre as its target after the state has ended.
    Moves::stayPut(player);
    succeed(player);
}

// The target is written again on each step he is outside, so it follows a home region that changes
// on the way. In play, being inside ends the run; with play stopped, he has to reach the target
// itself, so being inside but short of it keeps him running.
void ReturnDefaultRegion::Execute(FieldPlayer& player) {
    const bool inside = player.InDefaultRegion();
    if (!inside) player.steering().target = player.HomeRegion().center();

    const bool gameOn = player.Pitch().gameOn;
    if (!(gameOn ? inside : player.AtTarget())) return player.TaskRunning();
    // Only in play can he end short of the target, so only then must it be moved to him.
    if (gameOn) Moves::stayPut(player);
    succeed(player);
}

void ReturnKickOff::Enter(FieldPlayer& player) {
    ReturnState::Enter(player);
    // Set once, so the run goes to the kick-off position as it was on entry.
    player.steering().target = player.Pitch().kickOffPosition();
}

void ReturnKickOff::Execute(FieldPlayer& player) {
    if (!player.AtTarget()) return player.TaskRunning();
    Moves::stayPut(player);
    succeed(player);
}

// Lays no path yet: Execute adds the way-points one at a time.
void RunFormation::Enter(FieldPlayer& player) {
    player.steering().FollowPathOn();
    player.TaskRunning();
}

void RunFormation::Execute(FieldPlayer& player) {
    player.TaskRunning();
    SteeringBehivor& steering = player.steering();
    // The next area is asked for only when the present leg is over, by either test.
    if (!steering.WaypointFinished() && !player.AtTarget()) return;

    const SoccerBase& pitch = player.Pitch();
    const std::int32_t next =
        SoccerGameNetwork::GetNextFormationFiledArea(player, pitch.GetRegionId(player.position()));
    // Keeps an unusable number from being looked up as a region. Nothing is added, and the state
    // goes on running, so a later step can ask again.
    if (next < 0 || next >= pitch.regionCount()) return;  // the script knows no way on from here
    steering.AddWaypoint(pitch.GetRegionCenter(next));
    steering.MarkWaypoint();
}

void RunFormation::Exit(FieldPlayer& player) {
    player.steering().FollowPathOff();
}

// followPath switches path following on, which is why Exit has to switch it off.
void RunPath::Enter(FieldPlayer& player) {
    player.TaskRunning();
    Moves::followPath(player, regionArr);
}

void RunPath::Execute(FieldPlayer& player) {
    if (player.steering().WaypointFinished()) return succeed(player);
    player.TaskRunning();
}

void RunPath::Exit(FieldPlayer& player) {
    player.steering().FollowPathOff();
}

// The ball flag is written even when false, so a setting left by an earlier state does not carry
// over.
void RunningState::chooseFacing(FieldPlayer& player) const {
    player.setTrackingBall(trackingBall);
    if (isTracking) player.EnableTrackingTarget(trackingTarget);
}

// Gives back the default facing and the walking speed, whatever cap held before Enter. Derived
// states call it after switching off their own steering.
void RunningState::Exit(FieldPlayer& player) {
    player.setAutoOrient(true);
    player.setMaxSpeed(player.walkVelocity());
}

void RunToTarget::Enter(FieldPlayer& player) {
    SteeringBehivor& steering = player.steering();
    steering.ArriveOn();
    // The steering heads for `target`, while Execute measures arrival against `steeringTarget`;
    // here both are the same point.
    steering.target = steering.steeringTarget = target;
    chooseFacing(player);
    player.setMaxSpeed(Moves::speedOr(forcedVelocity, player.walkVelocity()));
    player.TaskRunning();
}

void RunToTarget::Execute(FieldPlayer& player) {
    // The radius comes in squared already: to stop within 2, the caller sets 4.
    if (player.AtTarget(player.steering().steeringTarget, sqrDistance)) succeed(player);
}

void RunToTarget::Exit(FieldPlayer& player) {
    player.steering().ArriveOff();
    RunningState::Exit(player);
}

void MovementToTarget::Enter(FieldPlayer& player) {
    player.TaskRunning();
    sqrDistance_ = square(distance);
    player.team().setController(player);
    player.steering().SeekOn();
    // `steeringTarget` keeps the final destination, because Execute overwrites `target` with a
    // near aim point on each step.
    player.steering().steeringTarget = target;
    chooseFacing(player);
}

void MovementToTarget::Execute(FieldPlayer& player) {
    SteeringBehivor& steering = player.steering();
    if (player.AtTarget(steering.steeringTarget, sqrDistance_)) return succeed(player);

    player.TaskRunning();
    const auto movement = AIFunctions::GetBestDribbleMovement(player.Pitch(), player, steering.steeringTarget);
    // At x = 10, heading along +x with a desired velocity of 6, he aims at x = 16. A forced 9
    // moves the aim to x = 19, but the speed cap below stays 6.
    steering.target =
        player.position() + movement.desiredDirection * Moves::speedOr(forcedVelocity, movement.desiredVelocity);
    player.setMaxSpeed(movement.desiredVelocity);
}

void MovementToTarget::Exit(FieldPlayer& player) {
    player.steering().SeekOff();
    RunningState::Exit(player);
}

void ArcToTarget::Enter(FieldPlayer& player) {
    chooseFacing(player);
    player.setMaxSpeed(Moves::speedOr(forcedVelocity, player.walkVelocity()));

    const Vector3 start = player.position();
    const Vector3 span = target - start;
    // Level and at right angles to the run; the pitch then decides which side is used. A negative
    // `offsetWeight` bulges the other way.
    const Vector3 left = normalized(cross(span, kUp));
    const Vector3 sideways = player.Pitch().IsRightOfPitch(start, target) ? -left : left;
    // A quadratic curve comes half-way to its control point, hence the 2.
    Vector3 control = interpolate(start, target, distanceWeight) + sideways * (offsetWeight * length(span) * 2.0f);
    // The curve's bulge is sideways only, so the control point takes the starting height.
    control.y = start.y;
    const Bezier3 arc(start, control, target, 0.0f);

    SteeringBehivor& steering = player.steering();
    steering.FollowPathOn();
    // Both ends are included: 10 slices would give 11 points, from 0 at the player to 1 at the
    // target. The casts matter, since whole-number division would give 0 for all but the last.
    for (std::int32_t k = 0; k <= Bezier3::referenceSlices; ++k)
        steering.AddWaypoint(arc.GetPoint(static_cast<float>(k) / static_cast<float>(Bezier3::referenceSlices)));
    steering.MarkWaypoint();
    player.TaskRunning();
}

void ArcToTarget::Execute(FieldPlayer& player) {
    // Tested before play is, so a run completed on the step play stops still succeeds.
    if (player.steering().WaypointFinished()) return succeed(player);
    if (!player.Pitch().gameOn) return fail(player);
    player.TaskRunning();
}

void ArcToTarget::Exit(FieldPlayer& player) {
    player.steering().FollowPathOff();
    RunningState::Exit(player);
}

void RotateTowardsToTarget::Enter(FieldPlayer& player) {
    if (!AIFunctions::HasPossession(player)) return fail(player);
    player.TaskRunning();
    Moves::takeControl(player);
    // The cosine is worked out once here: 5 degrees gives about 0.996, and a larger dot product
    // means a smaller angle.
    cosineOfAhead_ = std::cos(angleOfAhead * kDegreesToRadians);
}

// Works in two stages. While the ball lies outside the cone ahead, only the ball moves round him;
// once it is in front, he and the ball turn together toward the target.
void RotateTowardsToTarget::Execute(FieldPlayer& player) {
    const Vector3 position = player.position();
    const Vector3 forward = player.Forward();
    // He only turns about the vertical, so a difference in height could never be turned away.
    const auto level = [&](const Vector3& point) { return Vector3(point.x, position.y, point.z); };

    const Vector3 ballDirection = normalized(level(player.Ball().groundPosition()) - position);
    const float ballAngle = signedAngle(ballDirection, forward, kUp);
    // With 5 degrees allowed, a ball 40 degrees off has a dot product of about 0.77, below 0.996,
    // so it is brought round by one clamped step.
    if (dot(ballDirection, forward) < cosineOfAhead_ && !MyMath::Zero(ballAngle))
        return player.Ball().RotateAround(position, player.ClampTurnRate(ballAngle));

    if (player.IsAheadOfTarget(level(target), cosineOfAhead_)) return succeed(player);
    const float turned = player.RotateForwardToFacePosition(level(target));
    if (turned == 0.0f) return succeed(player);  // nobody turns by less than a degree
    // The ball goes round by the very angle he turned, which keeps it in front of him.
    player.Ball().RotateAround(position, turned);
}

}  // namespace Tarvik
