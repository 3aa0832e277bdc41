/*
 * Brings a player to rest by switching off arrive and seek on entry, then has him watch the ball
 * each step.
 */
#include "behaviour/states/idle_states.h"

#include "behaviour/states/moves.h"
#include "behaviour/steering/steering_behivor.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"

namespace Tarvik {

void Wait::Enter(FieldPlayer& player) {
    player.steering().ArriveOff();
    player.steering().SeekOff();
    // The speed he came in with has to go too.
    player.velocity = kZero;
}

void Wait::Execute(FieldPlayer& player) {
    player.TrackBall();
}

void WaitBy::Enter(GoalKeeper& keeper) {
    keeper.steering().ArriveOff();
    keeper.steering().SeekOff();
}

void WaitBy::Execute(GoalKeeper& keeper) {
    Moves::stopAndWatchBall(keeper);
}

}  // namespace Tarvik
