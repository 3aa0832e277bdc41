/*
 * Sends a player after the ball by switching steering behaviours on and off. Enter picks the
 * behaviour and mostly its target, Execute ends the state on possession, arrival or a stop in
 * play, and Exit switches the steering off again. States that win the ball make the player his
 * team's controller before they succeed. Those that follow a pass run first to the point it is
 * aimed at, and `Intercept` and `Steal` can then change to pursuit of the ball.
 */
#include "behaviour/states/ball_winning_states.h"

#include "behaviour/decisions/possession.h"
#include "behaviour/states/moves.h"
#include "behaviour/steering/steering_behivor.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_base.h"
#include "match/players/field_player.h"
#include "match/teams/team_base.h"

namespace Tarvik {
namespace {

// `RunToPass` tests `gameOn` alone, so a goalkeeper with the ball does not stop that run.
bool ballIsContestable(const SoccerBase& pitch) {
    return pitch.gameOn && !pitch.goalKeeperHasBall;
}

void stopGoingForBall(SteeringBehivor& steering) {
    steering.PursuitOff();
    steering.ArriveOff();
}

}  // namespace

void ChaseBall::Enter(FieldPlayer& player) {
    player.TaskRunning();
    player.steering().SeekOn();
}

void ChaseBall::Execute(FieldPlayer& player) {
    if (!ballIsContestable(player.Pitch())) return fail(player);
    if (AIFunctions::HasPossession(player)) {
        player.team().setController(player);
        player.Ball().Trap();
        return succeed(player);
    }
    // Enter switches seeking on without a target, so the first one is set here. It is renewed at
    // each step because the ball moves.
    player.steering().target = player.Ball().groundPosition();
}

void ChaseBall::Exit(FieldPlayer& player) {
    player.steering().SeekOff();
}

void RunToPass::Enter(FieldPlayer& player) {
    if (!player.Ball().passing()) return fail(player);
    SteeringBehivor& steering = player.steering();
    steering.ArriveOn();
    // Arrival is measured against `steeringTarget`, so a later change to `target` alone does not
    // move the finish.
    steering.target = steering.steeringTarget = player.Ball().passingTarget();
    player.TaskRunning();
}

void RunToPass::Execute(FieldPlayer& player) {
    // Arrival is tested first, so reaching the point in the very step in which play stops still
    // counts as success.
    if (player.AtTarget(player.steering().steeringTarget)) return succeed(player);
    if (!player.Pitch().gameOn) return fail(player);
    player.steering().ArriveOn();
    player.TaskRunning();
}

void RunToPass::Exit(FieldPlayer& player) {
    player.steering().ArriveOff();
}

void Intercept::Enter(FieldPlayer& player) {
    player.steering().ArriveOn();
    player.steering().target = player.Ball().passingTarget();
    player.TaskRunning();
}

void Intercept::Execute(FieldPlayer& player) {
    if (!ballIsContestable(player.Pitch()) || !player.Ball().passing()) return fail(player);
    if (AIFunctions::HasPossession(player)) {
        player.Ball().Trap();
        player.team().setController(player);
        return succeed(player);
    }
    // At the aimed point without the ball, he gives up arriving and pursues it. Pursuit then stays
    // on until Exit.
    if (player.AtTarget()) {
        player.steering().ArriveOff();
        player.steering().PursuitOn();
    }
    player.TaskRunning();
}

void Intercept::Exit(FieldPlayer& player) {
    stopGoingForBall(player.steering());
}

void Steal::Enter(FieldPlayer& player) {
    player.TaskRunning();
    // With no pass under way there is no point to run to, so he pursues at once and keeps the
    // speed limit he has. The sprint is for a pass.
    if (!player.Ball().passing()) return player.steering().PursuitOn();
    player.steering().target = player.Ball().passingTarget();
    player.steering().ArriveOn();
    player.setMaxSpeed(player.sprintVelocity());
}

void Steal::Execute(FieldPlayer& player) {
    // This comes before the possession test, so he fails when his team is already in control, even
    // with the ball at his feet.
    if (!ballIsContestable(player.Pitch()) || player.team().InControl()) return fail(player);
    if (AIFunctions::HasPossession(player)) {
        player.team().setController(player);
        return succeed(player);
    }

    player.TaskRunning();
    if (!player.PlayerWithinReceivingRange()) return;
    // Arriving is not switched off here, which is why Exit has to drop both behaviours.
    if (Moves::passHasGoneAstray(player)) return player.steering().PursuitOn();
    if (player.AtTarget()) {
        stopGoingForBall(player.steering());
        Moves::stopAndWatchBall(player);
    }
}

void Steal::Exit(FieldPlayer& player) {
    stopGoingForBall(player.steering());
    player.setMaxSpeed(player.walkVelocity());
}

}  // namespace Tarvik
