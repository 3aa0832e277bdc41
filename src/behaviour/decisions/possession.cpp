/*
 * Decides from positions and velocities whether a player controls the ball, and whether something
 * moving still approaches a point. Possession needs distance and height, facing and relative speed
 * to pass in turn, and fails at the first that does not. Lengths are compared squared, against
 * limits that are squared too.
 */
#include "behaviour/decisions/possession.h"

#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_param.h"
#include "match/players/player_base.h"

namespace Tarvik::AIFunctions {

bool HasPossession(const SoccerBall& ball, const PlayerBase& player) {
    constexpr float kSqrAtHeels = 0.4f;

    const Vector3 toBall = ball.position() - player.position();
    const float sqrToBall = sqrLength(toBall);
    if (sqrToBall > SoccerParam::SqrPlayerKickingDistance || ball.inTheAir()) return false;
    // Facing matters only beyond about 0.63 units, the root of 0.4; nearer than that the ball may
    // lie behind him.
    if (sqrToBall > kSqrAtHeels && dot(toBall, player.Forward()) < 0.0f) return false;
    return BallWithinMovement(ball, player);
}

bool HasPossession(const PlayerBase& player) {
    return HasPossession(player.Ball(), player);
}

bool BallWithinDistance(const SoccerBall& /*ball*/, const PlayerBase& player) {
    return BallWithinDistance(player);
}

bool BallWithinDistance(const PlayerBase& player) {
    return player.BallWithinKickingRange();
}

bool BallWithinMovement(const SoccerBall& ball, const PlayerBase& player) {
    // At the default limit the two velocities may differ by up to 100, whatever the speed of
    // either.
    return sqrDistance(ball.velocity(), player.velocity) <= SqrControlVelocity;
}

bool BallWithinDribble(const SoccerBall& ball, const PlayerBase& player, const Vector3& target) {
    constexpr float kSqrUnderfoot = 0.01f;
    const float sqrToBall = sqrDistance(ball.position(), player.position());
    if (sqrToBall > SoccerParam::SqrPlayerKickingDistance) return false;
    return sqrToBall <= kSqrUnderfoot || player.InFrontOf(target);
}

bool CloseToTarget(const Vector3& source, const Vector3& velocity, const Vector3& target) {
    // A source at rest or already on the target gives 0, which counts as no longer closing.
    return dot(target - source, velocity) > 0.0f;
}

bool CloseToTarget(const SoccerBall& ball, const Vector3& target) {
    return ball.bezierRunning() || CloseToTarget(ball.position(), ball.velocity(), target);
}

bool CloseToTarget(const PlayerBase& player, const Vector3& target) {
    return CloseToTarget(player.position(), player.velocity, target);
}

}  // namespace Tarvik::AIFunctions
