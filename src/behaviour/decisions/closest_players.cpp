/*
 * Picks nearby players in one pass over a team's members, comparing squared distances because the
 * order is the same without the roots.
 */
#include "behaviour/decisions/closest_players.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "match/players/player_base.h"
#include "match/teams/team_base.h"

namespace Tarvik::AIFunctions {

std::span<PlayerBase* const> GetClosestPlayers(const TeamBase& team, const Vector3& position,
                                               std::int32_t playerCount) {
    static std::vector<PlayerBase*> playerArr;
    static std::vector<float> valueArr;  // their squared distances
    playerArr.clear();
    valueArr.clear();
    // Besides saving work, this keeps max_element below from being dereferenced on an empty list.
    if (playerCount <= 0) return {};

    for (const auto& member : team.memebers()) {
        const float value = sqrDistance(member->position(), position);
        // The first members fill the list; a later one replaces the farthest if he is nearer. For
        // two players and squared distances 9, 4, 1, the 1 takes the place of the 9.
        if (std::cmp_less(playerArr.size(), playerCount)) {
            playerArr.push_back(member.get());
            valueArr.push_back(value);
        } else if (const auto farthest = std::ranges::max_element(valueArr); value < *farthest) {
            *farthest = value;
            playerArr[static_cast<std::size_t>(farthest - valueArr.begin())] = member.get();
        }
    }
    return playerArr;
}

PlayerBase* GetClosestOpponent(const PlayerBase& player, bool includeGoalKeeper) {
    const Vector3 position = player.position();
    PlayerBase* closest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const auto& opponent : player.team().opponent().memebers()) {
        const float value = sqrDistance(opponent->position(), position);
        // A skipped goalkeeper leaves the least distance untouched, so he cannot hide a farther
        // field player.
        if (value >= least || (opponent->IsGoalKeeper() && !includeGoalKeeper)) continue;
        least = value;
        closest = opponent.get();
    }
    return closest;
}

}  // namespace Tarvik::AIFunctions
