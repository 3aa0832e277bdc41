/*
 * Both shots do their work in a single `Execute`: the ball is sent off and the state succeeds at
 * once, so success means that the shot was taken, not that it scored. Only `Shoot` can fail, in
 * `Enter` while a goalkeeper holds the ball, or in `Execute` without possession.
 */
#include "behaviour/states/shot_states.h"

#include <fmt/core.h>

#include "behaviour/decisions/possession.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_base.h"
#include "match/pitch/soccer_param.h"
#include "match/players/field_player.h"
#include "match/teams/team_base.h"

namespace Tarvik {

void Shoot::Enter(FieldPlayer& player) {
    if (player.Pitch().goalKeeperHasBall) return fail(player);
    player.TaskRunning();
    Log::info(fmt::format("-------->射门({}) = {}", player.sceneObject().name(), goaled ? "True" : "False"));
}

void Shoot::Execute(FieldPlayer& player) {
    constexpr float kWholeMouth = 1.0f;
    if (!AIFunctions::HasPossession(player)) return fail(player);

    SoccerBall& ball = player.Ball();
    const Vector3 aim = player.team().Shoot(ball.position(), SoccerParam::MaxShootingForce, goaled, kWholeMouth,
                                            /*forward=*/false, /*backward=*/false);
    // `aim` is a point on the pitch, so the ball's position is subtracted to get the way to kick.
    ball.Kick(aim - ball.position(), SoccerParam::MaxShootingForce);
    player.AddCDTime(CDType::Shoot);
    succeed(player);
}

void Bezier3Shoot::Execute(FieldPlayer& player) {
    player.Ball().RunBezier(start, middle, finish);
    succeed(player);
}

}  // namespace Tarvik
