/*
 * Adds the match's components and its one asset to the engine's type table, each with its base
 * type and a string name. It is a single pass that keeps no state of its own.
 */
#include "match/types.h"

#include "engine/scene/fields.h"
#include "match/ball/prototype.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/black_screen.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_camera_follower.h"
#include "match/pitch/soccer_debug.h"
#include "match/pitch/soccer_parameter.h"
#include "match/pitch/soccer_pitch.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"

namespace Tarvik {

void registerMatchTypes() {
    // Content finds a type by this string, so the string has to stay as it is even if the class is
    // renamed.
    Types::add<SoccerParameterData, Asset>("SoccerParameterData");
    Types::add<SoccerParameter, Component>("SoccerParameter");
    // A base registered here goes in ahead of the types derived from it: SoccerBase before
    // SoccerPitch, PlayerBase before FieldPlayer and GoalKeeper.
    Types::add<SoccerBase, Component>("SoccerBase");
    Types::add<SoccerPitch, SoccerBase>("SoccerPitch");
    Types::add<SoccerDebug, Component>("SoccerDebug");
    Types::add<Goal, Component>("Goal");
    Types::add<SoccerBall, Component>("SoccerBall");
    Types::add<SoccerCameraFollower, Component>("SoccerCameraFollower");
    Types::add<BlackScreen, Component>("BlackScreen");

    Types::add<PlayerBase, Component>("PlayerBase");
    Types::add<FieldPlayer, PlayerBase>("FieldPlayer");
    Types::add<GoalKeeper, PlayerBase>("GoalKeeper");

    Types::add<Player, Component>("Player");
    Types::add<Soccer, Component>("Soccer");
    Types::add<MySoccerBall, Component>("MySoccerBall");
}

}  // namespace Tarvik
