/// Detours round the colliders on the physics layer "Obstacles".
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik {

class PlayerBase;

namespace AIFunctions {

/// The mask of that layer alone.
std::uint32_t ObstaclesLayer();

/// A point beside each obstacle in the way, then one `distance` short of `targetPos`. Where no way is found the
/// detours stop at a bound and the last leg is straight. The list is shared and holds until the next call.
std::span<const Vector3> ObstacleAvoidance(const PlayerBase& player, const Vector3& targetPos, float distance);

/// True when an obstacle is in the way: `nextPos` is then the point beside it, and otherwise `targetPos`.
bool ObstacleAvoidance(const PlayerBase& player, const Vector3& curPos, const Vector3& targetPos, Vector3& nextPos);

/// Crossing players cause no detour: this empties the shared list and returns it.
std::span<const Vector3> CrossAvoidance(std::span<const Vector3> crossArr, const Vector3& targetPos, float distance);

}  // namespace AIFunctions
}  // namespace Tarvik
