/*
 * Lets a player meet a pass, stand over the ball or swing it in front of him. Enter sets the
 * steering or a deadline, and Execute tests possession, control or time and reports through
 * `succeed` or `fail`. A receiver runs to the point at which the pass is aimed and changes to
 * pursuit when it strays. The other two states trap the ball on entry and then run against game
 * time.
 */
#include "behaviour/states/ball_control_states.h"

#include <cmath>

#include "behaviour/decisions/possession.h"
#include "behaviour/states/moves.h"
#include "behaviour/steering/steering_behivor.h"
#include "engine/core/clock.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_param.h"
#include "match/players/field_player.h"
#include "match/teams/team_base.h"

namespace Tarvik {

void ReceiveBall::Enter(FieldPlayer& player) {
    if (!player.Ball().passing()) return fail(player);
    player.team().setReceiver(player);
    player.team().setController(player);
    player.steering().target = player.Ball().passingTarget();
    player.steering().ArriveOn();
    player.setMaxSpeed(player.sprintVelocity());
    player.TaskRunning();
}

void ReceiveBall::Execute(FieldPlayer& player) {
    // Possession is tested before team control, so a player who has the ball succeeds even if his
    // team does not count as in control.
    if (AIFunctions::HasPossession(player)) {
        player.Ball().FinishBezier();
        player.Trap();
        return succeed(player);
    }
    if (!player.team().InControl()) return fail(player);

    player.TaskRunning();
    // Until this holds he keeps the steering he has, and neither a stray pass nor his own arrival
    // is looked at.
    if (!player.PlayerWithinReceivingRange()) return;
    if (Moves::passHasGoneAstray(player)) return player.steering().PursuitOn();
    if (player.AtTarget()) {
        player.steering().ArriveOff();
        Moves::stopAndWatchBall(player);
    }
}

void ReceiveBall::Exit(FieldPlayer& player) {
    player.setMaxSpeed(player.walkVelocity());
    player.steering().ArriveOff();
    player.steering().PursuitOff();
    // This ends the pass for other states too: `Intercept` fails as soon as `passing()` is false.
    player.Ball().setPassing(false);
}

void TrapBall::Enter(FieldPlayer& player) {
    if (!player.IsControllingPlayer() || !AIFunctions::HasPossession(player)) return fail(player);
    player.Ball().Trap();
    endTime_ = Time::now() + duration;
    player.TaskRunning();
}

void TrapBall::Execute(FieldPlayer& player) {
    // The clock alone ends the state. With a `duration` of 3, an entry at 10 succeeds from 13 on,
    // whether or not he still has the ball.
    if (Time::now() >= endTime_) succeed(player);
}

void StopBall::Enter(FieldPlayer& player) {
    if (!player.IsControllingPlayer()) return fail(player);
    player.TaskRunning();
    stopTime_ = Time::now() + delay;
    stopDir_ = 1.0f;
    player.Ball().Trap();
}

void StopBall::Execute(FieldPlayer& player) {
    if (!player.IsControllingPlayer() || !AIFunctions::HasPossession(player)) return fail(player);
    if (Time::now() >= stopTime_) return succeed(player);

    const float ahead = dot(normalized(Moves::toBall(player)), player.Forward());
    // `ahead` is the cosine between his facing and the ball, 1 straight ahead and 0 at his side.
    // The swing turns back when it falls to the limit.
    if (std::abs(ahead) <= SoccerParam::CosineOfMaxHalfDribblingAngle) stopDir_ = -stopDir_;
    player.Ball().RotateAround(player.position(), stopDir_ * player.maxTurnRate);
    // The vector to the ball is taken again because the ball has just been moved round him.
    player.Ball().Rotate(normalized(Moves::toBall(player)) * (rotateAngle * stopDir_), Space::World);
}

void StopBall::Exit(FieldPlayer& player) {
    player.steering().SeekOff();
}

}  // namespace Tarvik
