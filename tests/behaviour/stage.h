/// The small pitch in play, with the few players that a test of behaviour needs.
#pragma once

#include <gtest/gtest.h>

#include "behaviour/steering/steering_behivor.h"
#include "match/ball/soccer_ball.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"
#include "match/teams/soccer_team.h"
#include "support/frames.h"
#include "support/near.h"
#include "support/small_pitch.h"

namespace Tarvik {

/// A point at the players' height.
inline Vector3 at(float x, float z) {
    return {x, 0.48f, z};
}

/// The hero stands on the centre spot facing the goal he attacks, the ball lies at (10, 10), and everybody else is
/// far away.
struct Stage {
    SoccerPitch& pitch = Testing::pitchInPlay();
    SoccerBall& ball = *pitch.ball;
    TeamBase& team = pitch.mineTeam();
    FieldPlayer& hero = *team.GetFieldPlayer(4);
    FieldPlayer& mate = *team.GetFieldPlayer(3);
    GoalKeeper& keeper = *team.goalKeeper();
    FieldPlayer& rival = *team.opponent().GetFieldPlayer(4);

    Stage() {
        place(hero, at(0, 0), kRight);
        ball.PlaceAtPosition(at(10, 10));
    }

    static void place(PlayerBase& player, Vector3 position, Vector3 heading) {
        player.setPosition(position);
        player.SetForward(heading);
    }

    void giveBall(PlayerBase& player) {
        ball.PlaceAtPosition(player.position() + player.Forward());
        player.team().setController(player);
    }
};

}  // namespace Tarvik
