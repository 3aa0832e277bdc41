/*
 * Moves a player and the ball together by short kicks, mostly toward a target. The states built on
 * `KickDribbleState` share its entry, which sets the speed and takes control if he has the ball,
 * and its arrival test. Their Execute goes in a fixed order: fail without control, get to the
 * ball, test arrival, then touch the ball. `LateralDribble` draws the ball in and then moves
 * sideways against game time, and `MagnetDribble` just holds the ball at a radius. A cooldown
 * spaces the plain kicks, and between them he waits or runs after the ball.
 */
#include "behaviour/states/dribble_states.h"

#include <algorithm>

#include "behaviour/decisions/possession.h"
#include "behaviour/geometry/my_math.h"
#include "behaviour/states/moves.h"
#include "behaviour/steering/steering_behivor.h"
#include "engine/core/clock.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_base.h"
#include "match/pitch/soccer_param.h"
#include "match/players/field_player.h"

namespace Tarvik {
namespace {

// A point exactly level with him does not count as behind.
bool liesBehind(const FieldPlayer& player, const Vector3& point) {
    return dot(point - player.position(), player.Forward()) < 0.0f;
}

// The ball gets two touches in one step: the kick with the given force, then a magnet touch that
// uses `dribbleForce` whatever the kick was.
void kickAndCorrect(FieldPlayer& player, const Vector3& direction, float force, CDType cooldown) {
    player.Ball().Kick(direction, force);
    Moves::magnetTouch(player, player.property().dribbleForce);
    player.AddCDTime(cooldown);
}

}  // namespace

void KickDribbleState::Enter(FieldPlayer& player) {
    player.TaskRunning();
    // Squared once on entry, so a change to `distance` during the run has no effect until the next
    // Enter.
    sqrDistance_ = square(distance);
    player.setMaxSpeed(player.dribbleVelocity());
    // Without the ball he takes no control here, and Execute then fails unless he was the
    // controlling player already.
    if (AIFunctions::HasPossession(player)) Moves::takeControl(player);
}

void KickDribbleState::Exit(FieldPlayer& player) {
    player.steering().SeekOff();
    Moves::releaseControl(player);
}

bool KickDribbleState::hasArrived(const FieldPlayer& player) const {
    return player.AtTarget(target, sqrDistance_);
}

void DribbleToTarget::Execute(FieldPlayer& player) {
    if (!player.IsControllingPlayer()) return fail(player);
    player.TaskRunning();
    // In training the dribble speed from Enter stays. In a match the limit follows the threat at
    // each step.
    if (!player.Pitch().IsTraining())
        player.setMaxSpeed(player.IsThreatened() ? player.sprintVelocity() : player.dribbleVelocity());

    // Arrival is not looked at until he is at the ball, so he cannot succeed by reaching the
    // target without it.
    if (!Moves::reachBall(player)) return;
    if (hasArrived(player)) {
        player.Ball().Trap();
        return succeed(player);
    }
    if (!player.ReadyForNextAction()) return player.steering().SeekOff();
    touch(player);
}

void DribbleToTarget::touch(FieldPlayer& player) const {
    constexpr float kTurningKick = 45.0f;  // degrees

    SoccerBall& ball = player.Ball();
    const Vector3 toTarget = normalized(target - player.position());
    const Vector3 toBall = normalized(ball.position() - player.position());
    // A negative dot product puts the target more than 90 degrees away from the ball. With the
    // ball along +z and the target behind to the right, `Sign` is -1, the angle is +45, and the
    // kick goes halfway between +z and +x.
    if (dot(toTarget, toBall) < 0.0f) {
        // He cannot kick the ball through himself, so he works it round toward the target's side.
        ball.Kick(MyMath::RotateAroundOrigin(toBall, -kTurningKick * MyMath::Sign(toBall, toTarget)),
                  SoccerParam::DribbleKickingForce);
        player.AddCDTime(CDType::DribbleKicking);
    } else {
        ball.Kick(toTarget, SoccerParam::DribbleForce);
        player.AddCDTime(CDType::Dribble);
    }
}

void AutoDribbleToTarget::Enter(FieldPlayer& player) {
    KickDribbleState::Enter(player);
    trapped_ = false;
    if (autoToGoal) target = player.attackedGoal();
}

void AutoDribbleToTarget::Execute(FieldPlayer& player) {
    if (!player.IsControllingPlayer()) return fail(player);
    player.TaskRunning();

    if (!Moves::reachBall(player)) return;
    if (hasArrived(player)) {
        Moves::stayPut(player);
        player.Trap();
        return succeed(player);
    }
    player.steering().SeekOn();
    if (liesBehind(player, target)) return drawBallBack(player);
    pushBallOn(player);
}

// This replaces the base Exit and does not release control, so a state that follows can still find
// him in control.
void AutoDribbleToTarget::Exit(FieldPlayer& player) {
    player.setMaxSpeed(player.walkVelocity());
    player.steering().SeekOff();
}

// Works in turns while the target is behind him. The first call traps the ball, later ones hold
// him still until the cooldown is over, and then a kick against `toBall` sends the ball back
// toward him.
void AutoDribbleToTarget::drawBallBack(FieldPlayer& player) {
    if (!trapped_) {
        player.Trap();
        trapped_ = true;
    } else if (!player.ReadyForNextAction()) {
        player.velocity = kZero;
        player.steering().SeekOff();
        player.steering().target = target;
    } else {
        kickAndCorrect(player, -Moves::toBall(player), player.property().dribbleKickingForce, CDType::DribbleKicking);
    }
}

void AutoDribbleToTarget::pushBallOn(FieldPlayer& player) {
    if (!player.ReadyForNextAction()) return Moves::runAfterBall(player);

    // The kick below aims at the steering target as it stands after this call and not at `target`
    // itself, so the order matters.
    const auto movement = Moves::steerByForceField(player, target, autoToGoal);
    // A push forward arms the trap again for the next time the target falls behind him.
    trapped_ = false;
    player.setMaxSpeed(movement.desiredVelocity);
    kickAndCorrect(player, player.steering().target - player.Ball().position(), movement.touchForce,
                   movement.vt == VelocityType::Dribble ? CDType::Dribble : CDType::DribbleSprint);
}

void MagnetDribbleToTarget::Enter(FieldPlayer& player) {
    KickDribbleState::Enter(player);
    // A given target is brought to his own height. The goal replaces it whole, so it keeps the
    // height it comes with.
    target.y = player.position().y;
    if (autoToGoal) target = player.attackedGoal();
    phase_ = Phase::Trap;
    player.steering().SeekOn();
}

void MagnetDribbleToTarget::Execute(FieldPlayer& player) {
    if (!player.IsControllingPlayer()) return fail(player);
    player.TaskRunning();
    const bool threatened = player.IsThreatened();
    player.setMaxSpeed(threatened ? player.sprintVelocity() : player.dribbleVelocity());

    if (!Moves::reachBall(player)) return;
    if (hasArrived(player)) {
        player.Trap();
        return succeed(player);
    }
    const float touchForce = threatened ? player.property().dribbleSprintForce : player.property().dribbleForce;
    // `InControl` lasts until the next Enter. If the ball gets away later, `reachBall` above deals
    // with it and the phases are not run again.
    if (phase_ == Phase::InControl) return carry(player, touchForce);
    gainControl(player, touchForce);
}

// Brings the ball to his feet while he stands still, one phase a step. A ball out of reach is
// trapped, then kicked back toward him, then awaited. From whichever phase, a ball close enough is
// trapped and leads to `InControl`.
void MagnetDribbleToTarget::gainControl(FieldPlayer& player, float touchForce) {
    // Squared, so the ball counts as at his feet within about 0.32.
    constexpr float kSqrAtFeet = 0.1f;

    player.steering().target = player.Ball().groundPosition();
    player.steering().SeekOff();
    player.velocity = kZero;

    const Vector3 toBall = Moves::toBall(player);
    if (sqrLength(toBall) <= kSqrAtFeet) {
        player.Trap();
        phase_ = Phase::InControl;
    } else if (phase_ == Phase::Trap) {
        player.Trap();
        phase_ = Phase::KickBack;
    } else if (phase_ == Phase::KickBack || MyMath::Zero(player.Ball().Speed())) {
        // He kicks again at a ball that has come to rest short of his feet, or he would wait for it for ever.
        player.Ball().Kick(-toBall, touchForce);
        phase_ = Phase::AwaitBall;
    }
}

void MagnetDribbleToTarget::carry(FieldPlayer& player, float touchForce) const {
    player.steering().target = target;
    // He only turns, without touching the ball, until the target is no longer behind him.
    if (liesBehind(player, target)) {
        player.RotateForwardToFacePosition(target);
        return;
    }
    player.steering().SeekOn();
    // In automatic mode the force field's value replaces the one that the caller chose from the
    // threat.
    if (automatic) touchForce = Moves::steerByForceField(player, target, autoToGoal).touchForce;
    Moves::magnetTouch(player, touchForce);
}

void LateralDribble::Enter(FieldPlayer& player) {
    if (!AIFunctions::HasPossession(player)) return fail(player);
    player.TaskRunning();
    player.setMaxSpeed(player.dribbleVelocity());
    // He has to keep his facing while he moves sideways. Exit turns this on again, or it would
    // stay off in later states.
    player.setAutoOrient(false);
    lateral_ = wrapped_ = false;
    Moves::takeControl(player);
    player.Trap();
}

void LateralDribble::Execute(FieldPlayer& player) {
    if (!player.IsControllingPlayer()) return fail(player);

    if (!lateral_) {
        player.steering().SeekOff();
        if (!Moves::pullBallIn(player)) return;
        lateral_ = true;
        endTime_ = Time::now() + duration;
        // With `wrap` and a `duration` of 2 the turn comes after 1 second. Without it the half
        // time equals the end time, and since `moveSideways` runs only before the end, he does not
        // turn.
        halfTime_ = wrap ? Time::now() + 0.5 * duration : endTime_;
    } else if (Time::now() < endTime_) {
        moveSideways(player);
    } else if (AIFunctions::HasPossession(player)) {
        player.Trap();
        succeed(player);
    } else {
        // Once the time is up he still needs the ball to succeed, so he goes after it for as long
        // as that takes.
        Moves::runAfterBall(player);
    }
}

void LateralDribble::Exit(FieldPlayer& player) {
    player.steering().SeekOff();
    player.setAutoOrient(true);
}

void LateralDribble::moveSideways(FieldPlayer& player) {
    // `wrapped_` limits the turn to one in a run, as the half time stays in the past from here on.
    if (!wrapped_ && Time::now() >= halfTime_) {
        orientation = -orientation;
        wrapped_ = true;
        player.Trap();
    }
    player.TaskRunning();
    player.steering().SeekOn();
    if (!Moves::reachBall(player)) return;
    if (!player.ReadyForNextAction()) return Moves::runAfterBall(player);
    player.Ball().Kick(orientation, player.property().dribbleLateralForce);
    player.AddCDTime(CDType::Dribble);
}

void MagnetDribble::Enter(FieldPlayer& player) {
    player.TaskRunning();
}

void MagnetDribble::Execute(FieldPlayer& player) {
    const Vector3 toBall = Moves::toBall(player);
    // Acts like a spring with a rest length of `radius`, its stretch limited to one radius either
    // way. With a radius of 0.5, a ball 0.8 away gives 0.3 and is drawn in, one 3 away gives 0.5,
    // and one 0.2 away gives -0.3, which reverses the push.
    const float stretch = std::min(std::max(length(toBall) - radius, -radius), radius);
    player.Ball().Kick(-toBall, k * stretch);
}

}  // namespace Tarvik
