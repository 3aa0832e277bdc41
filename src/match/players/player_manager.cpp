/*
 * Keeps two maps keyed by the address of a scene object, one for field players and one for
 * goalkeepers, behind one shared instance. Both kinds go through the same two templates, `lookUp`
 * and `enter`, so they follow the same rules for strangers and duplicates.
 */
#include "match/players/player_manager.h"

#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"

namespace Tarvik {
namespace {

template <class Kind>
using ByObject = std::unordered_map<const SceneObject*, Ref<Kind>>;

template <class Kind>
Kind* lookUp(const ByObject<Kind>& players, const SceneObject& object) {
    const auto entry = players.find(&object);
    return entry == players.end() ? nullptr : entry->second.get();
}

template <class Kind>
bool enter(ByObject<Kind>& players, Kind& player) {
    // An entry whose `Ref` holds null counts as free here, and the `operator[]` below overwrites
    // it where an insert would keep it.
    if (lookUp(players, player.sceneObject())) return false;
    players[&player.sceneObject()] = &player;
    return true;
}

}  // namespace

PlayerManager& PlayerManager::sharedInstance() {
    static PlayerManager manager;
    return manager;
}

bool PlayerManager::RegisterPlayer(FieldPlayer& player) {
    return enter(fieldPlayers_, player);
}
bool PlayerManager::RegisterPlayer(GoalKeeper& player) {
    return enter(goalKeepers_, player);
}
FieldPlayer* PlayerManager::GetFieldPlayer(const SceneObject& object) const {
    return lookUp(fieldPlayers_, object);
}
GoalKeeper* PlayerManager::GetGoalKeeper(const SceneObject& object) const {
    return lookUp(goalKeepers_, object);
}

// An object in both maps yields its field player; null means that neither map has a player for it.
PlayerBase* PlayerManager::GetPlayer(const SceneObject& object) const {
    if (FieldPlayer* player = GetFieldPlayer(object)) return player;
    return GetGoalKeeper(object);
}

bool PlayerManager::RemovePlayer(const SceneObject& object) {
    return fieldPlayers_.erase(&object) > 0 || goalKeepers_.erase(&object) > 0;
}

void PlayerManager::Reset() {
    fieldPlayers_.clear();
    goalKeepers_.clear();
}

}  // namespace Tarvik
