/*
 * Drives a team through the set stages of a match: walking on, lining up, kicking off and then
 * defending; swapping a player; and fading before the walk-off. The state objects are shared, so
 * whatever belongs to one team, such as the kick-off deadline, is kept on the team. Where both
 * sides must be ready, whichever team runs first after that moves both on.
 */
#include "match/teams/team_states.h"

#include "match/ball/soccer_ball.h"
#include "match/entities/message_dispatcher.h"
#include "match/pitch/soccer_pitch.h"
#include "match/players/field_player.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

/// Seconds; longer than any pass that arrives takes.
constexpr double kKickOffTimeLimit = 10;

// Clearing the controller also clears the opponent's, through LostControl.
void resetKeyPlayers(SoccerTeam& team) {
    team.setController(nullptr);
    team.setSuppporter(nullptr);
    team.setReceiver(nullptr);
    team.setCloser(nullptr);
}

bool holdsForBoth(const SoccerTeam& team, bool (TeamBase::*test)() const) {
    return (team.*test)() && (team.opponent().*test)();
}

void changeBoth(SoccerTeam& team, State<SoccerTeam>& state) {
    team.stateMachine().ChangeState(state);
    team.opponentTeam().stateMachine().ChangeState(state);
}

/// Whoever had the last word in the kick-off has had it, well or badly.
bool kickOffIsOver(const SoccerTeam& team) {
    // Once there is a receiver, his task decides and the taker's no longer matters. With neither,
    // the kick-off counts as over at once.
    if (const PlayerBase* receiver = team.receiver()) return receiver->TaskFinished();
    const FieldPlayer* taker = team.pitch().GetKickOffPlayer();
    return !taker || taker->TaskFinished();
}

}  // namespace

void EnterPitch::begin(SoccerTeam& team) {
    resetKeyPlayers(team);
    team.ReturnAllFieldPlayersToEnter();
    team.pitch().ball->Trap();
}

void EnterPitch::Execute(SoccerTeam& team) {
    if (holdsForBoth(team, &TeamBase::AllPlayersAtEnter)) changeBoth(team, PrepareForKickOff::sharedInstance());
}

void PrepareForKickOff::begin(SoccerTeam& team) {
    resetKeyPlayers(team);
    team.ReturnAllFieldPlayersToKickOff();
    team.pitch().ball->Trap();
}

// The ball is placed and the kick-off player corrected before the change of state, because
// DoKickOff::begin asks the pitch for the team and the taker.
void PrepareForKickOff::Execute(SoccerTeam& team) {
    if (!holdsForBoth(team, &TeamBase::AllPlayersAtKickOff)) return;
    SoccerBase& pitch = team.pitch();
    pitch.ball->PlaceAtPosition(pitch.ballOrigin());
    pitch.CorrectKickOffPlayer();
    changeBoth(team, DoKickOff::sharedInstance());
}

void DoKickOff::begin(SoccerTeam& team) {
    // Only the team that kicks off stays in this state; the other defends right away, so just one
    // of them resumes the game.
    if (team.pitch().GetKickOffTeam() != &team) return team.stateMachine().ChangeState(Defending::sharedInstance());

    team.kickOffDeadline = Time::now() + kKickOffTimeLimit;
    if (const FieldPlayer* taker = team.pitch().GetKickOffPlayer()) sendOrder(*taker, SoccerMessage::PassBall);
}

// Play begins when the kick-off is over or its time is up. A kick-off begun at 100 seconds goes on
// at 110 at the latest, and a receiver still busy then is told to wait.
void DoKickOff::Execute(SoccerTeam& team) {
    if (!kickOffIsOver(team)) {
        if (Time::now() < team.kickOffDeadline) return;
        if (const PlayerBase* receiver = team.receiver()) sendOrder(*receiver, SoccerMessage::Wait);
    }
    team.stateMachine().ChangeState(Defending::sharedInstance());
    team.pitch().ResumeGame(false);
}

void SwapSubstitude::begin(SoccerTeam& team) {
    PlayerBase* goingOff = team.substitudee();
    PlayerBase* comingOn = team.substituder();
    if (goingOff && comingOn) {
        // The newcomer takes over the home region before he is ordered onto the pitch. A team
        // without a swap skips this, and all its players wait.
        comingOn->SetHomeRegion(goingOff->homeRegion());
        sendOrder(*goingOff, SoccerMessage::GotoSubstitude);
        sendOrder(*comingOn, SoccerMessage::GotoPitch);
    }
    for (const auto& player : team.allMemeber())
        if (player.get() != goingOff && player.get() != comingOn) sendOrder(*player, SoccerMessage::Wait);
}

void SwapSubstitude::Execute(SoccerTeam& team) {
    if (!holdsForBoth(team, &TeamBase::SwapSubstitudeFinished)) return;
    changeBoth(team, Defending::sharedInstance());
    // Both teams have been moved out of this state by now, so the round is started once and not by
    // each team.
    team.matchPitch().PlayRoundKeymovementGroup();
}

void FadeInExit::begin(SoccerTeam& team) {
    team.matchPitch().FadeIn();
}

void FadeInExit::Execute(SoccerTeam& team) {
    if (!team.matchPitch().IsFadeIn()) return;
    // Only this team goes on to the fade-out; the opponent joins it when FadeOutExit moves both to
    // ExitPitch.
    team.stateMachine().ChangeState(FadeOutExit::sharedInstance());
    team.matchPitch().PrepareExitPitch();
}

void FadeOutExit::begin(SoccerTeam& team) {
    team.matchPitch().FadeOut();
}

void FadeOutExit::Execute(SoccerTeam& team) {
    if (team.matchPitch().CheckFadeOut()) changeBoth(team, ExitPitch::sharedInstance());
}

void ExitPitch::begin(SoccerTeam& team) {
    resetKeyPlayers(team);
    team.ReturnAllFieldPlayersToExit();
    team.pitch().ball->Trap();
}

void ExitPitch::Execute(SoccerTeam& team) {
    if (!holdsForBoth(team, &TeamBase::AllPlayersAtExit)) return;
    changeBoth(team, Defending::sharedInstance());
    // Set only when every player of both squads has finished walking off.
    SoccerGameNetwork::Finished = true;
}

}  // namespace Tarvik
