/*
 * Most of these functions find the velocity the agent would like and subtract the one he has, so
 * the result is a correction that shrinks as he gets there. Fleeing, evading and interposing are
 * built on `Seek`, `Flee` and `Arrive` by choosing another point, often one predicted by
 * `meetingPoint`. Nothing is stored here, and nothing is limited to `maxForce`. `Separation` and
 * `Alignment` rely on tags that must be fresh when they are called.
 */
#include "behaviour/steering/steering_forces.h"

#include <algorithm>
#include <array>
#include <limits>

#include "behaviour/decisions/obstacles.h"
#include "behaviour/geometry/boundary.h"
#include "behaviour/geometry/intersections.h"
#include "behaviour/geometry/my_math.h"
#include "behaviour/steering/steering_behivor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "match/ball/soccer_ball.h"
#include "match/players/player_base.h"

namespace Tarvik::Steering {
namespace {

/// Nothing that stands still is looked ahead for.
float timeToCover(float way, float speed) {
    // Covering 10 at a speed of 5 takes 2; a speed of zero gives 0 rather than a division by zero,
    // and the prediction is then the present position.
    return speed > 0.0f ? way / speed : 0.0f;
}

bool isNeighbour(const PlayerBase& player, const PlayerBase& agent, const PlayerBase* ignored) {
    return &player != &agent && &player != ignored && player.steering().tagged;
}

}  // namespace

Vector3 Seek(const PlayerBase& agent, const Vector3& target) {
    const Vector3 way = target - agent.position();
    const float sqrWay = sqrLength(way);
    // About 0.32 in plain distance. It also keeps the division below away from zero.
    if (sqrWay < kSqrSeekDeadZone) return kZero;
    // One root both normalizes and scales: for a way of (3, 0, 4) and a top speed of 10 the factor
    // is 10 / 5, and the wanted velocity (6, 0, 8).
    return way * (agent.maxSpeed() / std::sqrt(sqrWay)) - agent.velocity;
}

Vector3 Flee(const PlayerBase& agent, const Vector3& target) {
    return normalized(agent.position() - target) * agent.maxSpeed() - agent.velocity;
}

Vector3 Arrive(const PlayerBase& agent, const Vector3& target, DecelerationType deceleration) {
    constexpr float kThere = 1e-6f;
    constexpr float kBrakingTime = 0.3f;  // seconds, at the fastest deceleration

    const Vector3 way = target - agent.position();
    const float dist = length(way);
    if (dist <= kThere) return kZero;
    // At a distance of 3, `Fast` wants 3 / 0.3 = 10 and `Normal` 3 / 0.6 = 5, each capped at the
    // top speed. The wanted speed falls with the distance, which makes the braking smooth.
    const float speed = std::min(dist / (static_cast<float>(deceleration) * kBrakingTime), agent.maxSpeed());
    return way * (speed / dist) - agent.velocity;
}

Vector3 Pursuit(const PlayerBase& agent, const PlayerBase& evader) {
    // The headings must be more than about 162 degrees apart. Such an evader is coming closer by
    // himself, so his present position is sought without a prediction.
    constexpr float kHeadOnCosine = -0.95f;
    const bool headOn = agent.InFrontOf(evader.position()) && dot(agent.Forward(), evader.Forward()) < kHeadOnCosine;
    return Seek(agent, headOn ? evader.position() : meetingPoint(agent, evader, evader.position()));
}

Vector3 Evade(const PlayerBase& agent, const PlayerBase& pursuer) {
    constexpr float kThreatRange = 100.0f;
    if (sqrDistance(pursuer.position(), agent.position()) > square(kThreatRange)) return kZero;
    return Flee(agent, meetingPoint(agent, pursuer, pursuer.position()));
}

Vector3 Interpose(const PlayerBase& agent, const SoccerBall& ball, const Vector3& target, float distance) {
    // With the target at (0, 0, 0), the ball at (10, 0, 0) and a distance of 3, he goes to (3, 0,
    // 0).
    return Arrive(agent, target + normalized(ball.groundPosition() - target) * distance, DecelerationType::Normal);
}

Vector3 ballPursuitPoint(const PlayerBase& agent, const SoccerBall& ball) {
    return ball.FuturePosition(timeToCover(distance(ball.groundPosition(), agent.position()), ball.Speed()));
}

Vector3 meetingPoint(const PlayerBase& agent, const PlayerBase& other, const Vector3& point) {
    // The two speeds are added as if both closed the gap: 12 apart, at 4 and 2, they need 2
    // seconds, and `point` is moved by two seconds of the other's velocity.
    return point + other.velocity * timeToCover(distance(point, agent.position()), agent.maxSpeed() + other.Speed());
}

Vector3 Separation(const PlayerBase& agent, const PlayerBase* ignored) {
    Vector3 push = kZero;
    for (const auto& player : PlayerBase::GetAllPlayer()) {
        if (!isNeighbour(*player, agent, ignored)) continue;
        // Somebody on the very same spot gives no direction to be pushed in.
        const Vector3 away = agent.position() - player->position();
        // Dividing by the squared length leaves a push of 1 / distance: 0.5 from a neighbour 2
        // away, 0.25 from one 4 away.
        if (!nearlyEqual(away, kZero)) push += away / sqrLength(away);
    }
    return push;
}

Vector3 Alignment(const PlayerBase& agent, const PlayerBase* ignored) {
    Vector3 headings = kZero;
    float count = 0.0f;
    for (const auto& player : PlayerBase::GetAllPlayer()) {
        if (!isNeighbour(*player, agent, ignored)) continue;
        headings += player->Forward();
        ++count;
    }
    // The mean heading less his own. Without neighbours there is no mean, and the test avoids
    // dividing by zero.
    return count > 0.0f ? headings / count - agent.Forward() : kZero;
}

Vector3 Cohesion(const PlayerBase& agent) {
    const PlayerList& players = PlayerBase::GetAllPlayer();
    if (players.empty()) return kZero;
    Vector3 positions = kZero;
    // Reads no tags and leaves nobody out, so view distance plays no part and no neighbour search
    // is needed.
    for (const auto& player : players) positions += player->position();
    return -Seek(agent, positions / static_cast<float>(players.size()));
}

Vector3 WallAvoidance(const PlayerBase& agent, const Boundary& walls, float feelerLength) {
    constexpr float kSideFeelerAngle = 45.0f;

    const Vector3 position = agent.position();
    const Vector3 ahead = agent.Forward() * feelerLength;
    // One feeler of full length straight ahead and two of half length, 45 degrees to either side.
    const std::array feelers{position + ahead, position + MyMath::RotateAroundOrigin(0.5f * ahead, -kSideFeelerAngle),
                             position + MyMath::RotateAroundOrigin(0.5f * ahead, kSideFeelerAngle)};

    Vector3 force = kZero;
    float nearest = std::numeric_limits<float>::max();
    for (const Vector3& tip : feelers) {
        for (const Line3& wall : walls) {
            float dist = 0.0f;
            Vector3 point = kZero;
            // `nearest` is kept across all feelers, so one wall alone decides the force, and on a
            // tie the first one found.
            if (!MyMath::LineIntersectionOnGround(position, tip, wall, dist, point) || dist >= nearest) continue;
            nearest = dist;
            // The further the tip reaches past the wall, the harder the push: a feeler of 4 that
            // meets the wall at 3 gives 1 along the normal.
            force = wall.normal() * distance(tip, point);
        }
    }
    return force;
}

Vector3 ObstacleAvoidance(const PlayerBase& agent) {
    constexpr float kShortestLook = 7.5f;  // doubles at full speed
    constexpr float kBrakingWeight = 0.2f;

    const float pace = agent.maxSpeed() > 0.0f ? agent.Speed() / agent.maxSpeed() : 0.0f;
    // Standing still he looks 7.5 ahead, at half speed 11.25, at full speed 15.
    const float look = (pace + 1.0f) * kShortestLook;
    const float radius = agent.property().boundingRadius;
    const auto hit =
        Physics::sphereCast(agent.position(), radius, agent.Forward(), look, AIFunctions::ObstaclesLayer());
    if (!hit) return kZero;

    const Vector3 obstacle = hit->collider->transform().position();
    const Vector3 local = agent.transform().inverseTransformPoint(obstacle);
    const float obstacleRadius = distance(obstacle, hit->point);
    // Grows as the obstacle nears: with a look of 10 and a radius of 0.5, an obstacle 10.5 ahead
    // gives 1 and one 3.5 ahead gives 1.7.
    const float urgency = (look + radius - local.z) / look + 1.0f;
    return agent.Side() * ((obstacleRadius - local.x) * urgency) +
           agent.Forward() * ((obstacleRadius - local.z) * kBrakingWeight);
}

}  // namespace Tarvik::Steering
