/*
 * The ball is stuck to the player in `Enter`, the steering carries both toward the target, and
 * `Exit` undoes the sticking, the steering behaviour and the speed. Possession is tested only in
 * `Enter`; afterwards `Execute` just waits for arrival, traps the ball and succeeds.
 */
#include "behaviour/states/sticky_dribble_states.h"

#include "behaviour/decisions/possession.h"
#include "behaviour/states/moves.h"
#include "behaviour/steering/steering_behivor.h"
#include "match/ball/soccer_ball.h"
#include "match/players/field_player.h"

namespace Tarvik {

void StickyDribbleState::takeBall(FieldPlayer& player) const {
    player.Ball().StickToPlayerWithRotating(player);
    player.steering().target = target;
    player.TaskRunning();
}

// Also follows an `Enter` that failed, so the ball may never have been stuck by this state.
void StickyDribbleState::Exit(FieldPlayer& player) {
    player.Ball().UnstickToPlayer(player);
    player.setMaxSpeed(player.walkVelocity());
}

void AutoStickyDribbleToTarget::Enter(FieldPlayer& player) {
    if (!AIFunctions::HasPossession(player)) return fail(player);
    // Squared once here, so a `distance` written later does not change the arrival test of a
    // dribble under way.
    sqrDistance_ = square(distance);
    takeBall(player);
    player.steering().SeekOn();
    player.setMaxSpeed(Moves::speedOr(forcedVelocity, player.maxSpeed()));
}

void AutoStickyDribbleToTarget::Execute(FieldPlayer& player) {
    if (player.AtTarget(target, sqrDistance_)) {
        player.Trap();
        return succeed(player);
    }
    player.TaskRunning();
    if (!player.ReadyForNextAction()) return;
    const auto movement = Moves::steerByForceField(player, target);
    // A forced velocity was set in `Enter` and stays; otherwise each new choice of direction
    // brings its own speed.
    if (forcedVelocity <= 0.0f) player.setMaxSpeed(movement.desiredVelocity);
    player.AddCDTime(CDType::Dribble);
}

void AutoStickyDribbleToTarget::Exit(FieldPlayer& player) {
    player.steering().SeekOff();
    StickyDribbleState::Exit(player);
}

void StickyDribbleToTarget::Enter(FieldPlayer& player) {
    if (!AIFunctions::HasPossession(player)) return fail(player);
    takeBall(player);
    player.steering().ArriveOn();
    player.setMaxSpeed(Moves::speedOr(forcedVelocity, player.walkVelocity()));
}

void StickyDribbleToTarget::Execute(FieldPlayer& player) {
    if (!player.AtTarget(square(distance))) return player.TaskRunning();
    player.Trap();
    succeed(player);
}

void StickyDribbleToTarget::Exit(FieldPlayer& player) {
    player.steering().ArriveOff();
    StickyDribbleState::Exit(player);
}

}  // namespace Tarvik
