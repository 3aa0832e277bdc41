/*
 * Sends the ball off and tells the receiver. AutoPassBall waits out the cooldown, kicks once and
 * succeeds in the same step; the curved kicks trap the ball in Enter and launch it in Execute.
 * Success means the ball has left, not that it has arrived.
 */
#include "behaviour/states/pass_states.h"

#include "behaviour/decisions/passing.h"
#include "behaviour/decisions/possession.h"
#include "behaviour/states/moves.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/message_dispatcher.h"
#include "match/pitch/soccer_base.h"
#include "match/players/field_player.h"
#include "match/teams/team_base.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {

void AutoPassBall::Enter(FieldPlayer& player) {
    player.TaskRunning();
}

void AutoPassBall::Execute(FieldPlayer& player) {
    // Checked on every step, because the ball can be lost while he waits for the cooldown.
    if (!AIFunctions::HasPossession(player) || player.Pitch().goalKeeperHasBall) return fail(player);
    if (!player.ReadyForNextAction()) return;

    if (forcedFail) {
        const float power = player.property().maxPassingForce;
        kick(player, AIFunctions::GetPass(player, passType, power, forcedTargetPoint), forcedTargetPoint);
    } else {
        passToPlayer(player);
    }
    succeed(player);
}

// The receiver is chosen first, because that may also settle `passType`, which the force and the
// cooldown both depend on. From there on the receiver is the one GetPass returns.
void AutoPassBall::passToPlayer(FieldPlayer& player) {
    PlayerBase* candidate = Moves::chooseReceiver(player, forcedTargetPlayer.get(), passType);
    const auto pass = AIFunctions::GetPass(player, passType, player.property().maxPassingForce, candidate, passOffset);

    TeamBase& team = player.team();
    team.setController(pass.targetPlayer);
    team.setReceiver(pass.targetPlayer);
    kick(player, pass.velocity, pass.passTarget);
    // In a scripted round it is the tree that sends the receiver.
    if (!SoccerGameNetwork::Playing || team.shouldBeRunning)
        sendOrder(pass.targetPlayer, SoccerMessage::ReceiveBall, pass.passTarget);
}

void AutoPassBall::kick(FieldPlayer& player, const Vector3& force, const Vector3& passTarget) const {
    player.Ball().Kick(force);
    // The cooldown goes by pass type, so the type must be settled before this call.
    player.AddCDTime(passType);
    player.Ball().PassBall(passTarget);
}

void CurveKickState::Enter(FieldPlayer& player) {
    if (!AIFunctions::HasPossession(player)) return fail(player);
    player.Ball().Trap();
    player.TaskRunning();
}

void CurvePassState::Execute(FieldPlayer& player) {
    player.Ball().RunBezier(start, middle, finish);
    player.Ball().PassBall(finish);
    // Without a receiver the ball still flies and the state still succeeds. With one, his tree is
    // alerted in either case, but the order is sent only outside a scripted round.
    if (receiver) {
        if (!SoccerGameNetwork::Playing) sendOrder(*receiver, SoccerMessage::ReceiveBall, finish);
        Moves::alertReceiverTree(*receiver);
    }
    succeed(player);
}

}  // namespace Tarvik
