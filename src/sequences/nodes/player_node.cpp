/*
 * Works out which player a node is about and where a region lies for his side. PlayerAction calls
 * find whenever a node starts: an index of 0 or more is looked up by side, one below 0 means the
 * player who carries the tree. The FieldPlayer version goes through the PlayerBase one and then
 * checks the kind, while the GoalKeeper version has its own lookup. A missing carrier or a player
 * of the wrong kind throws.
 */
#include "sequences/nodes/player_node.h"

#include "engine/core/error.h"
#include "match/pitch/goal.h"
#include "match/players/player_manager.h"
#include "match/teams/team_base.h"
#include "sequences/script/soccer_game_network.h"
#include "sequences/training/soccer_train.h"

namespace Tarvik {

void PlayerNode::Describe(Fields<PlayerNode>& fields) {
    fields.add("isAttacker", &PlayerNode::isAttacker).add("playerIndex", &PlayerNode::playerIndex);
}

template <>
PlayerBase& PlayerNode::find() const {
    // Tested first, so in an exercise even an index below 0 goes to the training teams and never
    // to the carrier.
    if (trainingOnly_) return SoccerTrain::live().GetPlayer(isAttacker, playerIndex);
    if (playerIndex >= 0) return SoccerGameNetwork::GetPlayer(isAttacker, playerIndex, isTrivial);

    PlayerBase* carrier = PlayerManager::sharedInstance().GetPlayer(sceneObject());
    if (!carrier) throw Error("playerIndex is {}, but no player carries the tree", playerIndex);
    return *carrier;
}

template <>
FieldPlayer& PlayerNode::find() const {
    auto* player = dynamic_cast<FieldPlayer*>(&find<PlayerBase>());
    if (!player) throw Error("playerIndex {} names a goalkeeper, not a field player", playerIndex);
    return *player;
}

template <>
GoalKeeper& PlayerNode::find() const {
    // Only the sign of the index counts here: 0 and 7 both give the side's goalkeeper.
    if (playerIndex >= 0) return required(SoccerGameNetwork::GetGoalKeeper(isAttacker), "The side's goalkeeper");

    GoalKeeper* carrier = PlayerManager::sharedInstance().GetGoalKeeper(sceneObject());
    if (!carrier) throw Error("playerIndex is {}, but no goalkeeper carries the tree", playerIndex);
    return *carrier;
}

Vector3 PlayerNode::regionCenter(std::int32_t regionIndex) const {
    return SoccerGameNetwork::GetRegionCenter(isAttacker, regionIndex);
}

Vector3 PlayerNode::regionOrGoal(std::int32_t regionIndex, const PlayerBase& player) const {
    return regionIndex < 0 ? player.attackedGoal() : regionCenter(regionIndex);
}

}  // namespace Tarvik
