/*
 * Makes a player follow another for a limited time. Enter prepares the pursuit and sets two
 * deadlines, Execute starts it at the first and ends it at the second, and Exit restores steering,
 * orientation and speed. The subclasses differ only in the pursuit that they prepare, start and
 * stop.
 */
#include "behaviour/states/marking_states.h"

#include "behaviour/states/moves.h"
#include "behaviour/steering/steering_behivor.h"
#include "engine/core/clock.h"
#include "match/players/field_player.h"

namespace Tarvik {

void MarkingState::Enter(FieldPlayer& player) {
    if (!targetPlayer) {
        Moves::stayPut(player);
        return succeed(player);
    }
    prepare(player.steering(), *targetPlayer);
    player.cacheTrackingBall = trackingBall;
    player.setMaxSpeed(Moves::speedOr(maxVelocity, player.sprintVelocity()));
    // Both times count from now: at time 10, a delay of 1 and a duration of 4 give a start at 11
    // and an end at 14, so 3 seconds of pursuit.
    player.actionTime = Time::now() + delay;
    player.actionForcedTime = Time::now() + actionDuration;
    player.actionDone = false;
    player.TaskRunning();
}

void MarkingState::Execute(FieldPlayer& player) {
    if (!player.actionDone && Time::now() >= player.actionTime) {
        player.actionDone = true;
        player.setTrackingBall(player.cacheTrackingBall);
        // Starting and ending never share a step, so even a duration shorter than the delay lets
        // the pursuit start first.
        start(player.steering());
    } else if (Time::now() >= player.actionForcedTime) {
        Moves::stayPut(player);
        succeed(player);
    }
}

void MarkingState::Exit(FieldPlayer& player) {
    stop(player.steering());
    player.setAutoOrient(true);
    player.setMaxSpeed(player.walkVelocity());
}

void OffsetPursuit::prepare(SteeringBehivor& steering, PlayerBase& leader) const {
    steering.PrepareOffsetPursuit(leader, offset);
}

void OffsetPursuit::start(SteeringBehivor& steering) const {
    steering.OffsetPursuitPrepared();
}

void OffsetPursuit::stop(SteeringBehivor& steering) const {
    steering.OffsetPursuitOff();
}

void RivetPursuit::prepare(SteeringBehivor& steering, PlayerBase& leader) const {
    steering.PrepareRivetPursuit(leader, rivetPoint, rivetDistance);
}

void RivetPursuit::start(SteeringBehivor& steering) const {
    steering.RivetPursuitPrepared();
}

void RivetPursuit::stop(SteeringBehivor& steering) const {
    steering.RivetPursuitOff();
}

}  // namespace Tarvik
