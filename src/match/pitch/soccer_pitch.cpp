/*
 * Runs a match from set-up to exit. `OnCreate` builds the round driver and both teams, `OnStart`
 * puts the teams in their first state, and `OnPhysicsStep` then picks what to run: teams moving
 * outside play, the exit from a finished match, or play itself. `paused` and `gameOver` steer that
 * choice, so the methods that stop, resume or finish a game mainly set flags which the next step
 * acts on. Scores and the exit go to the scripts as calls on `kSoccerCtrl`. The accessors that
 * return references raise an error while their part is missing, so creation must come before
 * start.
 */
#include "match/pitch/soccer_pitch.h"

#include <utility>

#include "behaviour/decisions/possession.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/trees/behavior_tree.h"
#include "framework/scripting/lua_calls.h"
#include "framework/util/startup.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/message_dispatcher.h"
#include "match/entities/required.h"
#include "match/hud/match_hud.h"
#include "match/pitch/black_screen.h"
#include "match/pitch/goal.h"
#include "match/pitch/round_driver.h"
#include "match/pitch/soccer_camera_follower.h"
#include "match/players/field_player.h"
#include "match/teams/team_states.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

// Set in `setUp` and cleared in `OnDestroy`. With `constinit` it is initialised before any dynamic
// initialiser runs, so start-up order cannot matter.
constinit Ref<SoccerPitch> currentPitch;

SceneObject& mainCameraObject() {
    return required(Camera::main(), "The match scene's main camera").sceneObject();
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// `MatchHud` and `RoundDriver`, and `unique_ptr` needs the complete types to destroy them. Making
// the HUD this early lets `hud()` be used before `OnCreate`.
SoccerPitch::SoccerPitch() : hud_(std::make_unique<MatchHud>()) {}
SoccerPitch::~SoccerPitch() = default;

void SoccerPitch::Describe(Fields<SoccerPitch>& fields) {
    fields.add("myPlayerGlowTemplate", &SoccerPitch::myPlayerGlowTemplate);
    fields.add("matePlayerGlowTemplate", &SoccerPitch::matePlayerGlowTemplate);
    fields.add("opponentPlayerGlowTemplate", &SoccerPitch::opponentPlayerGlowTemplate);
    fields.add("keymovementGroupStart", &SoccerPitch::keymovementGroupStart);
    fields.add("mineSubstitudeRoot", &SoccerPitch::mineSubstitudeRoot);
    fields.add("opponentSubstitudeRoot", &SoccerPitch::opponentSubstitudeRoot);
    fields.add("minePitchAccess", &SoccerPitch::minePitchAccess);
    fields.add("opponentPitchAccess", &SoccerPitch::opponentPitchAccess);
    fields.add("mineExitAccess", &SoccerPitch::mineExitAccess);
    fields.add("opponentExitAccess", &SoccerPitch::opponentExitAccess);
    fields.add("hideAccess", &SoccerPitch::hideAccess);
    fields.add("togglePitch", &SoccerPitch::togglePitch);
    fields.add("uiCamera", &SoccerPitch::uiCamera);
    fields.add("timeOfGame", &SoccerPitch::timeOfGame);
}

SoccerPitch* SoccerPitch::current() {
    return currentPitch.get();
}
SoccerPitch& SoccerPitch::live() {
    return required(currentPitch, "The match pitch");
}

const Quaternion& SoccerPitch::playerRotation() {
    static const Quaternion rotation = rotationFromEuler({90, 90, 0});
    return rotation;
}

SoccerTeam& SoccerPitch::mineTeam() const {
    return required(mineTeam_, "The user's team");
}
SoccerTeam& SoccerPitch::opponentTeam() const {
    return required(opponentTeam_, "The opponent's team");
}
RoundDriver& SoccerPitch::rounds() const {
    return required(rounds_, "The pitch's round driver");
}
SoccerCameraFollower& SoccerPitch::cameraFollower() const {
    return required(cameraFollower_, "The main camera's SoccerCameraFollower");
}
BlackScreen& SoccerPitch::blackScreen() const {
    return required(blackScreen_, "The main camera's BlackScreen");
}

void SoccerPitch::OnCreate() {
    try {
        setUp();
    } catch (...) {
        setEnabled(false);  // or every step would fail again and bury the cause
        throw;
    }
}

void SoccerPitch::setUp() {
    SoccerBase::OnCreate();
    Initialize();
    // Published before the teams are built, so that code run by their constructors can already
    // reach the pitch through `live()`.
    currentPitch = this;
    rounds_ = std::make_unique<RoundDriver>(*this);
    createTeams();
    // Has to follow `createTeams`, since `mineTeam()` raises an error until the team exists.
    setMainPlayer(mineTeam().currentPlayer());

    blackScreen_ = &mainCameraObject().requireComponent<BlackScreen>();
    // The fade stays switched off until `FadeIn` enables it, and `CheckFadeOut` disables it again
    // afterwards.
    blackScreen_->setEnabled(false);
    if (!uiCamera) uiCamera = Startup::m_UICamera;
}

// Each team takes the goal it defends first and the other goal second, so the two calls pass them
// in opposite order. A scene reference left unset raises an error that names it.
void SoccerPitch::createTeams() {
    Goal& mine = required(mineGoal, "The pitch's mineGoal");
    Goal& theirs = required(opponentGoal, "The pitch's opponentGoal");
    mineTeam_ = std::make_unique<SoccerTeam>(mine, theirs, *this, TeamType::Mine,
                                             required(mineSubstitudeRoot, "The pitch's mineSubstitudeRoot"),
                                             required(mineExitAccess, "The pitch's mineExitAccess"),
                                             required(minePitchAccess, "The pitch's minePitchAccess"));
    opponentTeam_ = std::make_unique<SoccerTeam>(theirs, mine, *this, TeamType::Opponent,
                                                 required(opponentSubstitudeRoot, "The pitch's opponentSubstitudeRoot"),
                                                 required(opponentExitAccess, "The pitch's opponentExitAccess"),
                                                 required(opponentPitchAccess, "The pitch's opponentPitchAccess"));
    // Linked only now because neither constructor could be given the other team: the first runs
    // before the second team exists. The goals come last, as each needs its finished team.
    mineTeam_->setOpponent(*opponentTeam_);
    opponentTeam_->setOpponent(*mineTeam_);
    mine.Initialize(*mineTeam_);
    theirs.Initialize(*opponentTeam_);
}

// Leaves the match paused: `play` is not reached until `ResumeGame` or `PrepareKeymovementGroup`
// clears the flag. Teams can still walk on meanwhile, because `OnPhysicsStep` updates them
// whenever either has `shouldBeRunning` set, paused or not.
void SoccerPitch::OnStart() {
    mineTeam().Start();
    opponentTeam().Start();
    if (SoccerGameNetwork::IsValid()) timeOfGame = SoccerGameNetwork::MatchDuration;
    // The same seed gives the same sequence of draws, so adding or reordering a draw from this
    // generator changes every result after it.
    Random::game().reseed(SoccerGameNetwork::Seed);
    paused = true;
    cameraFollower_ = &mainCameraObject().requireComponent<SoccerCameraFollower>();

    for (SoccerTeam* team : {&mineTeam(), &opponentTeam()}) {
        if (togglePitch)
            team->stateMachine().ChangeState(EnterPitch::sharedInstance());
        else
            team->stateMachine().ChangeState(PrepareForKickOff::sharedInstance());
    }
    // Kept so that `PrepareExitPitch` can undo later zooming.
    startOrthoSize_ = soccerCamera->orthographicSize;
}

void SoccerPitch::OnDestroy() {
    // `AttackTeam` is shared between pitches, so the play is stopped only if the attacking team
    // belongs to this one.
    if (const SoccerTeam* attackers = SoccerGameNetwork::AttackTeam; attackers && &attackers->pitch() == this)
        SoccerGameNetwork::StopPlay();
    // A newer pitch may already have taken the place, and must not be unregistered by the old
    // one's end.
    if (currentPitch == this) currentPitch = nullptr;
    SoccerBase::OnDestroy();
}

// The HUD items are updated before the `gameOver` test, so what is on the screen is still looked
// after once the game has stopped. Delayed messages go out during a pause but not after
// `gameOver`. The exit is tested after `shouldBeRunning`, so a finished match is left only when
// both teams have stopped moving.
void SoccerPitch::OnPhysicsStep() {
    hud_->updateItems(*this);
    if (gameOver) return;
    MessageDispatcher::sharedInstance().DispatchDelayedMessages();

    if (mineTeam().shouldBeRunning || opponentTeam().shouldBeRunning) {
        hud_->hidePointers();
        updateTeams();
    } else if (SoccerGameNetwork::IsValid() && SoccerGameNetwork::Finished) {
        // Set before the script is called, so the following steps return early and do not ask for
        // the exit again.
        gameOver = true;
        hud_->arrow.hide();
        Util::CallMethod(kSoccerCtrl, "ExitGame");
    } else if (!paused) {
        play();
    }
}

// A round is started before the teams move, so they act on it in the same step. Goals are looked
// for after the move, and a goal sets `paused`, which makes this the last step of play until
// something resumes it.
void SoccerPitch::play() {
    if (!rounds().roundStarted() && SoccerGameNetwork::IsValid()) rounds().playRound();
    updateTeams();
    if (const Goal* goal = socredGoal()) awardGoal(*goal);
    hud_->updatePlay(*this);
}

void SoccerPitch::updateTeams() {
    mineTeam().Update();
    opponentTeam().Update();
}

// `goal.team()` is the side that conceded. With the ball in the opponent's goal, `lastGoalTeam_`
// becomes the opponent and the script receives true, meaning that the user's team scored.
void SoccerPitch::awardGoal(const Goal& goal) {
    paused = true;
    lastGoalTeam_ = dynamic_cast<SoccerTeam*>(goal.team());
    // Cleared first, so that a failing script cannot have the goal awarded twice.
    setSocredGoal(nullptr);
    Util::CallMethod(kSoccerCtrl, "AddScore", goal.team() != &mineTeam());
}

// The flag and the pointer describe one fact and have to be cleared together.
void SoccerPitch::takeBallFromKeepers() {
    goalKeeperHasBall = false;
    ballGoalKeeper = nullptr;
}

void SoccerPitch::ResumeGame(bool restartBehavior) {
    gameOn = true;
    gameOver = paused = false;
    setBallPicker(nullptr);
    takeBallFromKeepers();
    if (restartBehavior) EnableBehavior();
}

// Also sets `gameOver`, which stops the messages and the teams as well as play; `ResumeGame`
// clears it again.
void SoccerPitch::StopGame() {
    gameOn = false;
    gameOver = paused = true;
    setBallPicker(nullptr);
    takeBallFromKeepers();
    DisableBehavior();
}

// Unlike `StopGame` this leaves `gameOver` alone, so physics steps go on and the teams can carry
// out the states given here until `OnPhysicsStep` finds the script finished.
void SoccerPitch::finishGame() {
    hud_->clock.show(timeOfGame);
    paused = true;
    gameOn = false;
    mineTeam().stateMachine().ChangeState(FadeInExit::sharedInstance());
    opponentTeam().stateMachine().ChangeState(Defending::sharedInstance());
}

void SoccerPitch::DisableBehavior() {
    behaviorTree().disable();
}

void SoccerPitch::EnableBehavior() {
    behaviorTree().disable();
    behaviorTree().enable();
}

SoccerTeam* SoccerPitch::GetKickOffTeam() const {
    return lastGoalTeam_ == mineTeam_.get() ? opponentTeam_.get() : mineTeam_.get();
}

FieldPlayer* SoccerPitch::GetKickOffPlayer() const {
    const SoccerTeam* team = GetKickOffTeam();
    return team ? team->kickOffPlayer() : nullptr;
}

void SoccerPitch::CorrectKickOffPlayer() {
    FieldPlayer* taker = GetKickOffPlayer();
    if (!taker) return;
    taker->setPosition(kickOffPosition());
    taker->SetForward(-kForward);
}

bool SoccerPitch::TrivialPlayerReplaceMainPlayer(std::int32_t trivialPlayerIndex) {
    return mineTeam().TrivialPlayerReplaceMainPlayer(trivialPlayerIndex);
}

// Repeated calls return at once, so the ball and camera are not reset a second time while the
// players leave. It needs `OnStart` to have run, which finds the camera follower and records the
// zoom.
void SoccerPitch::PrepareExitPitch() {
    if (std::exchange(exitPrepared_, true)) return;
    cameraFollower().SetFollowBall();
    ball->PlaceAtPosition(ballOrigin());
    soccerCamera->orthographicSize = startOrthoSize_;
}

// The three tests run from strongest claim to weakest, and the user's team is asked first in the
// first two. In the last, equal distances go to the opponent: with both at 9, `9 < 9` is false and
// their closest player is returned.
PlayerBase* SoccerPitch::getValidPlayer() const {
    const SoccerTeam& mine = mineTeam();
    const SoccerTeam& theirs = opponentTeam();
    for (PlayerBase* controller : {mine.controller(), theirs.controller()})
        if (controller && AIFunctions::HasPossession(*controller)) return controller;
    for (PlayerBase* receiver : {mine.receiver(), theirs.receiver()})
        if (receiver) return receiver;
    return (mine.sqrClosestDistanceToBall() < theirs.sqrClosestDistanceToBall() ? mine : theirs).closer();
}

void SoccerPitch::PlayRoundKeymovementGroup() {
    rounds().PlayRoundKeymovementGroup();
}
void SoccerPitch::StartKeymovementGroup() {
    rounds().StartKeymovementGroup();
}
bool SoccerPitch::MoveNextKeymovementGroup() {
    return rounds().MoveNextKeymovementGroup();
}

void SoccerPitch::PrepareKeymovementGroup() {
    blackScreen().FadeIn();
    mineTeam().LostControl();
    opponentTeam().LostControl();
    // A keeper's hold on the ball must not carry over into the new group.
    takeBallFromKeepers();
    gameOn = true;
    // Lets the next physics step reach `play` again.
    paused = false;
}

void SoccerPitch::PrepareKeymovementGroupTeam() {
    mineTeam().PrepareKeymovementGroup();
    opponentTeam().PrepareKeymovementGroup();
}

void SoccerPitch::FadeIn() {
    // `setUp` and `CheckFadeOut` leave the component disabled, so it has to be switched on before
    // it is asked to fade.
    blackScreen().setEnabled(true);
    blackScreen().FadeIn();
}

void SoccerPitch::FadeOut() {
    blackScreen().FadeOut();
}
bool SoccerPitch::IsFadeIn() const {
    return blackScreen().IsFadeIn();
}

// Meant to be polled: false means that the picture is not clear yet, and the component stays
// enabled so that the fade can go on.
bool SoccerPitch::CheckFadeOut() {
    if (!blackScreen().IsFadeOut()) return false;
    blackScreen().setEnabled(false);
    return true;
}

}  // namespace Tarvik
