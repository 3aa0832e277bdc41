/*
 * Turns each telegram a player gets into a change of state, with whatever that state needs set up
 * first. The answer is true for a telegram that is dealt with here and false for the rest. A
 * request for the ball is the one case with a decision in it: the player may pass at once and then
 * wait, or ignore the asker.
 */
#include "behaviour/states/global_states.h"

#include "behaviour/decisions/possession.h"
#include "behaviour/states/ball_control_states.h"
#include "behaviour/states/goalkeeper_states.h"
#include "behaviour/states/idle_states.h"
#include "behaviour/states/movement_states.h"
#include "behaviour/states/pass_states.h"
#include "behaviour/states/pitch_access_states.h"
#include "behaviour/steering/steering_behivor.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/message_dispatcher.h"
#include "match/pitch/soccer_param.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"
#include "match/teams/team_base.h"

namespace Tarvik {
namespace {

// Each player is sent to the one shared object of the new state, so whatever is set on that object
// holds for everybody who uses it. The constant true lets a case change state and answer in one
// line.
template <class NewState, class Player>
bool changeTo(Player& player) {
    player.stateMachine().ChangeState(NewState::sharedInstance());
    return true;
}

bool answerPassRequest(FieldPlayer& player, const Telegram& request) {
    const auto* asker = std::get_if<Ref<FieldPlayer>>(&request.extraInfo);
    // He keeps the ball if the telegram names no asker, if a receiver is already chosen or if he
    // has no possession. A refusal still answers true, because the request has been dealt with.
    if (!asker || !*asker || player.team().receiver() || !AIFunctions::HasPossession(player)) return true;

    SoccerBall& ball = player.Ball();
    const Vector3 passTarget = (*asker)->position();
    ball.Kick(passTarget - ball.position(), SoccerParam::MaxPassingForce);
    ball.PassBall(passTarget);  // nobody receives a ball that is not marked as passed
    player.AddCDTime(CDType::HighPass);
    MessageDispatcher::sharedInstance().DispatchMessage(0.0f, player.id(), (*asker)->id(), SoccerMessage::ReceiveBall,
                                                        passTarget);
    changeTo<Wait>(player);
    player.FindSupport();
    return true;
}

}  // namespace

bool GlobalFieldPlayerState::OnMessage(FieldPlayer& player, const Telegram& telegram) {
    switch (telegram.message) {
        case SoccerMessage::ReceiveBall:
            // A telegram without a point leaves the old steering target in place, and he goes to
            // receive all the same.
            if (const auto* passTarget = std::get_if<Vector3>(&telegram.extraInfo))
                player.steering().target = *passTarget;
            return changeTo<ReceiveBall>(player);
        case SoccerMessage::PassToMe: return answerPassRequest(player, telegram);
        case SoccerMessage::GoHome: player.SetDefaultHomeRegion(); return changeTo<ReturnHomeRegion>(player);
        case SoccerMessage::Wait: return changeTo<Wait>(player);
        case SoccerMessage::GoKickOff: return changeTo<ReturnKickOff>(player);
        case SoccerMessage::EnterPitch: return changeTo<FieldPlayerEnterPitch>(player);
        case SoccerMessage::ExitPitch: return changeTo<FieldPlayerExitPitch>(player);
        case SoccerMessage::GotoSubstitude: return changeTo<GotoSubstitude>(player);
        case SoccerMessage::GotoPitch: return changeTo<GotoPitch>(player);
        case SoccerMessage::PassBall:
            // The flag sits on the shared state and would keep its value from an earlier use, so
            // it is cleared before the change.
            AutoPassBall::sharedInstance().forcedFail = false;
            return changeTo<AutoPassBall>(player);
        default: return false;
    }
}

bool GlobalKeeperState::OnMessage(GoalKeeper& keeper, const Telegram& telegram) {
    switch (telegram.message) {
        case SoccerMessage::ReceiveBall: return changeTo<InterceptBall>(keeper);
        case SoccerMessage::GoHome: keeper.SetDefaultHomeRegion(); return changeTo<ReturnHome>(keeper);
        case SoccerMessage::Wait: return changeTo<WaitBy>(keeper);
        case SoccerMessage::PickBall: return changeTo<PickBall>(keeper);
        case SoccerMessage::EnterPitch: return changeTo<GoalKeeperEnterPitch>(keeper);
        case SoccerMessage::ExitPitch: return changeTo<GoalKeeperExitPitch>(keeper);
        case SoccerMessage::GotoSubstitude: return changeTo<GoalKeeperGotoSubstitude>(keeper);
        case SoccerMessage::GotoPitch: return changeTo<GoalKeeperGotoPitch>(keeper);
        // Orders for field players alone, such as GoKickOff or PassBall, end here.
        default: return false;
    }
}

}  // namespace Tarvik
