/*
 * Carries the ball ahead of a running player on a simulated spring. Enter checks possession and
 * route before it takes control and resets the run. Execute first spends its steps on the turn and
 * the tap, and only then steers, swings the ball and tests for arrival. The subclasses supply
 * route, steering, touch and arrival test, while the base keeps the spring and the flags.
 */
#include "behaviour/states/elastic_dribble_states.h"

#include <algorithm>

#include "behaviour/decisions/possession.h"
#include "behaviour/states/moves.h"
#include "behaviour/steering/steering_behivor.h"
#include "engine/core/clock.h"
#include "match/ball/soccer_ball.h"
#include "match/players/field_player.h"

namespace Tarvik {

void ElasticDribbleState::Enter(FieldPlayer& player) {
    player.TaskRunning();
    player.setMaxSpeed(Moves::speedOr(forcedVelocity, player.dribbleVelocity()));
    if (!AIFunctions::HasPossession(player)) return fail(player);
    const std::optional<float> arrivalRadius = prepareRoute();
    if (!arrivalRadius) return fail(player);

    Moves::takeControl(player);
    // Displacement and velocity start at 0, so the first swing may push at once.
    spring_ = {.stiffness = elasticCoefficient, .rest = player.property().kickingDistance};
    forwarded_ = trapped_ = targetSoNear_ = false;
    // One second's run is added to the radius: radius 1 and speed 5 give 6, kept squared as 36.
    sqrSoDistance_ = square(*arrivalRadius + player.maxSpeed());
}

void ElasticDribbleState::Execute(FieldPlayer& player) {
    if (!player.IsControllingPlayer()) return fail(player);
    // The turn goes first because it plans the spot that the tap reads. Its answer is stored so
    // that the tap still runs while he is turning.
    const bool turning = turn(player);
    if (tap(player) || turning) return;

    const Touch touch = steer(player);
    if (!targetSoNear_ && player.AtTarget(target, sqrSoDistance_)) {
        targetSoNear_ = true;
        tighten(spring_);
    }
    swing(player, touch);

    if (!hasArrived(player)) return;
    stopSteering(player);
    if (!AIFunctions::HasPossession(player)) return;  // the spring will bring it back
    player.Trap();
    succeed(player);
}

void ElasticDribbleState::Exit(FieldPlayer& player) {
    player.setMaxSpeed(player.walkVelocity());
    stopSteering(player);
    Moves::releaseControl(player);
}

bool ElasticDribbleState::turn(FieldPlayer& player) {
    if (!forwarded_) {
        const Vector3 way = normalized(target - player.position());
        signedTurnRate_ = signedAngle(player.Forward(), way, kUp);
        ballTarget_ = player.position() + way * spring_.rest;
        forwarded_ = true;
    }
    return Moves::turnThrough(player, signedTurnRate_);
}

bool ElasticDribbleState::tap(FieldPlayer& player) {
    constexpr float kSqrOnTheSpot = 0.1f;
    if (trapped_) return false;

    SoccerBall& ball = player.Ball();
    const Vector3 toSpot = ballTarget_ - ball.position();
    // The limit is squared, so about 0.32 from the spot is near enough. The step that traps the
    // ball still counts as used.
    if (sqrLength(toSpot) <= kSqrOnTheSpot) {
        ball.Trap();
        trapped_ = true;
    } else if (player.ReadyForNextAction()) {
        ball.Kick(toSpot, player.property().dribbleForce);
        player.AddCDTime(CDType::Dribble);
    }
    return true;
}

void ElasticDribbleState::swing(FieldPlayer& player, const Touch& touch) {
    // A push waits until the ball is back at its rest point or nearer. Backward speed is dropped
    // first: -3 with force 4 and maximum speed 5 gives 9, not 6.
    if (spring_.displacement <= 0.0f && player.ReadyForNextAction()) {
        spring_.velocity = std::max(spring_.velocity, 0.0f) + touch.force + player.maxSpeed();
        player.AddCDTime(touch.cooldown);
    }
    // The displacement below uses the velocity just updated. Taking both from old values would
    // make this undamped swing grow step by step.
    spring_.velocity -= Time::kPhysicsStep * spring_.stiffness * spring_.displacement;
    spring_.displacement += Time::kPhysicsStep * spring_.velocity;

    player.Ball().setPosition(player.position() + player.Forward() * (spring_.rest + spring_.displacement));
    player.Ball().Rotate(player.Side() * rotateAngle, Space::World);
}

std::optional<float> AutoElasticDribbleToTarget::prepareRoute() {
    sqrDistance_ = square(distance);
    return distance;
}

ElasticDribbleState::Touch AutoElasticDribbleToTarget::steer(FieldPlayer& player) {
    player.steering().SeekOn();
    const auto movement = Moves::steerByForceField(player, target, autoToGoal);
    if (forcedVelocity <= 0.0f) player.setMaxSpeed(movement.desiredVelocity);
    return {movement.touchForce, AIFunctions::GetCDTypeFromVelocityType(movement.vt)};
}

void AutoElasticDribbleToTarget::stopSteering(FieldPlayer& player) const {
    player.steering().SeekOff();
}

void AutoElasticDribbleToTarget::tighten(Spring& spring) const {
    constexpr float kStiffening = 1.25f;
    spring.stiffness *= kStiffening;
    // The rest point comes half-way in while the ball stays where it is.
    spring.rest *= 0.5f;
    // Rest 2 and displacement 0.5 put the ball 2.5 ahead, and so do 1 and 1.5. The halved rest is
    // added, so this must follow the halving.
    spring.displacement += spring.rest;
}

bool AutoElasticDribbleToTarget::hasArrived(const FieldPlayer& player) const {
    return player.AtTarget(target, sqrDistance_);
}

std::optional<float> ElasticDribbleAlongPath::prepareRoute() {
    // An empty path must be refused before back(), which is undefined on an empty vector.
    if (waypointList_.empty()) return std::nullopt;
    target = waypointList_.back();
    pathGenerated_ = false;
    return 0.0f;
}

ElasticDribbleState::Touch ElasticDribbleAlongPath::steer(FieldPlayer& player) {
    if (!pathGenerated_) Moves::followPath(player, waypointList_);
    pathGenerated_ = true;
    return {player.property().dribbleForce, CDType::Dribble};
}

void ElasticDribbleAlongPath::stopSteering(FieldPlayer& player) const {
    player.steering().FollowPathOff();
}

void ElasticDribbleAlongPath::tighten(Spring& spring) const {
    constexpr float kStiffening = 1.5f;
    spring.stiffness *= kStiffening;
}

bool ElasticDribbleAlongPath::hasArrived(const FieldPlayer& player) const {
    return player.steering().WaypointFinished();
}

}  // namespace Tarvik
