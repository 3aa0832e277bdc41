/*
 * Builds a path by repeated sphere casts: each cast runs from the last point to the target, and a
 * hit adds a point beside the obstacle, from which the next cast starts.
 */
#include "behaviour/decisions/obstacles.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "match/players/player_base.h"

namespace Tarvik::AIFunctions {
namespace {

/// A target inside an obstacle, or behind a ring of them, would be gone round for ever.
constexpr std::size_t kMostDetours = 32;

// One static list serves both functions that return spans, so a call to either overwrites the
// other's result.
std::vector<Vector3>& emptyWaypointList() {
    static std::vector<Vector3> waypointList;
    waypointList.clear();
    return waypointList;
}

}  // namespace

std::uint32_t ObstaclesLayer() {
    static const std::uint32_t mask = LayerMask::of("Obstacles").bits;
    return mask;
}

std::span<const Vector3> ObstacleAvoidance(const PlayerBase& player, const Vector3& targetPos, float distance) {
    std::vector<Vector3>& waypoints = emptyWaypointList();
    Vector3 current = player.position();
    Vector3 next = kZero;
    while (waypoints.size() < kMostDetours && ObstacleAvoidance(player, current, targetPos, next)) {
        waypoints.push_back(next);
        current = next;
    }
    // Measured back from the target along the last leg, so it starts from the final detour, or
    // from the player if there was none.
    waypoints.push_back(targetPos - normalized(targetPos - current) * distance);
    return waypoints;
}

bool ObstacleAvoidance(const PlayerBase& player, const Vector3& curPos, const Vector3& targetPos, Vector3& nextPos) {
    const float radius = player.property().boundingRadius;
    const Vector3 way = targetPos - curPos;
    const Vector3 direction = normalized(way);
    // The sphere is as wide as the player, so a gap too narrow for him counts as blocked.
    const auto hit = Physics::sphereCast(curPos, radius, direction, radius + length(way), ObstaclesLayer());
    if (!hit) {
        nextPos = targetPos;
        return false;
    }

    // He passes on the side he is already on.
    const Vector3 centre = hit->collider->transform().position();
    const Vector3 left = cross(direction, kUp);
    // For a player of radius 0.5 and a hit 1 from the obstacle's centre, the point lies 1.5 from
    // the centre, square to his way.
    nextPos = centre + left * (signOf(dot(curPos - centre, left)) * (radius + Engine::distance(centre, hit->point)));
    return true;
}

std::span<const Vector3> CrossAvoidance(std::span<const Vector3> /*crossArr*/, const Vector3& /*targetPos*/,
                                        float /*distance*/) {
    return emptyWaypointList();
}

}  // namespace Tarvik::AIFunctions
