/// Who, of the players on the pitch, is nearest.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik {

class PlayerBase;
class TeamBase;

namespace AIFunctions {

/// At most `playerCount` members, unsorted. The list is shared and holds until the next call.
std::span<PlayerBase* const> GetClosestPlayers(const TeamBase& team, const Vector3& position, std::int32_t playerCount);

/// Null when there is nobody to choose.
PlayerBase* GetClosestOpponent(const PlayerBase& player, bool includeGoalKeeper);

}  // namespace AIFunctions
}  // namespace Tarvik
