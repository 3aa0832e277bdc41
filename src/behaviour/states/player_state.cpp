/*
 * Ends a state for either kind of player: an overload of goIdle picks the idle state that fits
 * him, and then the result is reported.
 */
#include "behaviour/states/player_state.h"

#include "behaviour/states/idle_states.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"

namespace Tarvik {
namespace {

void goIdle(FieldPlayer& player) {
    player.stateMachine().ChangeState(Wait::sharedInstance());
}
void goIdle(GoalKeeper& keeper) {
    keeper.stateMachine().ChangeState(WaitBy::sharedInstance());
}

}  // namespace

template <class Player>
void PlayerState<Player>::succeed(Player& player) {
    // The change comes before the report, so he is already idle when the result goes out.
    goIdle(player);
    player.TaskSuccessed();
}

template <class Player>
void PlayerState<Player>::fail(Player& player) {
    goIdle(player);
    player.TaskFailed();
}

template class PlayerState<FieldPlayer>;
template class PlayerState<GoalKeeper>;

}  // namespace Tarvik
