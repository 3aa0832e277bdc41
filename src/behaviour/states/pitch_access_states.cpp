/*
 * Sprints players between the tunnel, the pitch and the bench. Entering and leaving follow a
 * way-point path, while a substitution arrives straight at one target; each Exit switches off the
 * steering its Enter switched on and brings the speed cap back to walking. The templates serve
 * both kinds of player, and the overloads of takeUpPlace hold what differs between them on
 * arrival.
 */
#include "behaviour/states/pitch_access_states.h"

#include <array>

#include "behaviour/states/moves.h"
#include "behaviour/steering/steering_behivor.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_base.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"
#include "match/teams/team_base.h"

namespace Tarvik {
namespace {

void startSprint(PlayerBase& player) {
    player.TaskRunning();
    player.setMaxSpeed(player.sprintVelocity());
}

void endPathSprint(PlayerBase& player) {
    player.steering().FollowPathOff();
    player.setMaxSpeed(player.walkVelocity());
}

// The order decides: a substitute goes to his seat even if he would also count as the kick-off
// player.
Vector3 placeAtStart(const PlayerBase& player) {
    if (player.IsSubstitude) return player.team().GetSubstitudePosition(player);
    if (player.IsKickOffPlayer()) return player.Pitch().kickOffPosition();
    return player.HomeRegion().center();
}

/// A field player turns toward the ball at his own pace. True once he faces it.
bool takeUpPlace(FieldPlayer& player) {
    // About 37 degrees either way: 30 degrees off gives 0.87 and passes, 45 gives 0.71 and does
    // not.
    constexpr float kFacingCosine = 0.8f;
    if (!player.IsAheadOfTarget(player.Ball().groundPosition(), kFacingCosine)) {
        player.TrackBall();
        return false;
    }
    // Reached only once he faces the ball, so he holds his place from then on.
    Moves::stayPut(player);
    return true;
}

/// The goalkeeper faces the field at once.
bool takeUpPlace(GoalKeeper& keeper) {
    keeper.SetForward(keeper.team().homeGoal().forward());
    return true;
}

}  // namespace

template <class Player>
void EnterPitchState<Player>::Enter(Player& player) {
    startSprint(player);
    // The order is the route: tunnel, edge of the pitch, then his own place. ExitPitchState runs
    // the first two the other way round.
    Moves::followPath(player, std::array{player.team().exitAccess, player.team().pitchAccess, placeAtStart(player)});
}

template <class Player>
void EnterPitchState<Player>::Execute(Player& player) {
    // The path is tested first, so nobody turns before he has arrived. A field player may need
    // several more steps to face the ball, while a goalkeeper is done at once. `this->` is needed
    // because the base class depends on the template parameter.
    if (player.steering().WaypointFinished() && takeUpPlace(player)) return this->succeed(player);
    player.TaskRunning();
}

template <class Player>
void EnterPitchState<Player>::Exit(Player& player) {
    endPathSprint(player);
}

template <class Player>
void ExitPitchState<Player>::Enter(Player& player) {
    startSprint(player);
    Moves::followPath(player, std::array{player.team().pitchAccess, player.team().exitAccess});
}

template <class Player>
void ExitPitchState<Player>::Execute(Player& player) {
    if (player.steering().WaypointFinished()) this->succeed(player);
}

template <class Player>
void ExitPitchState<Player>::Exit(Player& player) {
    endPathSprint(player);
}

template <class Player, SubstitutionPlace kPlace>
void SubstitutionState<Player, kPlace>::Enter(Player& player) {
    startSprint(player);
    player.steering().ArriveOn();
    // The place is a template argument, so each instantiated state has one fixed destination. It
    // is read once, on entry.
    player.steering().target =
        kPlace == SubstitutionPlace::Seat ? player.team().GetSubstitudePosition(player) : player.HomeRegion().center();
}

template <class Player, SubstitutionPlace kPlace>
void SubstitutionState<Player, kPlace>::Execute(Player& player) {
    if (player.AtTarget()) this->succeed(player);
}

template <class Player, SubstitutionPlace kPlace>
void SubstitutionState<Player, kPlace>::Exit(Player& player) {
    // Arriving was switched on in Enter, not path following, so endPathSprint would not fit here.
    player.steering().ArriveOff();
    player.setMaxSpeed(player.walkVelocity());
}

// The member bodies are visible only in this .cpp, so each combination in use needs its line here.
// Another player type or place without one would fail to link.
template class EnterPitchState<FieldPlayer>;
template class EnterPitchState<GoalKeeper>;
template class ExitPitchState<FieldPlayer>;
template class ExitPitchState<GoalKeeper>;
template class SubstitutionState<FieldPlayer, SubstitutionPlace::HomeRegion>;
template class SubstitutionState<FieldPlayer, SubstitutionPlace::Seat>;
template class SubstitutionState<GoalKeeper, SubstitutionPlace::HomeRegion>;
template class SubstitutionState<GoalKeeper, SubstitutionPlace::Seat>;

}  // namespace Tarvik
