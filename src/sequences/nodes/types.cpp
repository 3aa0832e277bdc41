/*
 * Registers the player node types first and then calls one function for each group of nodes. That
 * order matters because the groups name these types, such as FieldPlayerAction, as the parents of
 * their own.
 */
#include "sequences/nodes/types.h"

#include "sequences/nodes/player_node.h"

namespace Tarvik {

void registerNodeTypes() {
    Types::add<PlayerNode, TreeNode>("PlayerNode");
    Types::add<PlayerAction<PlayerBase>, PlayerNode>("PlayerAction");
    Types::add<FieldPlayerAction, PlayerNode>("FieldPlayerAction");
    Types::add<GoalKeeperAction, PlayerNode>("GoalKeeperAction");
    registerPlayerConditions();
    registerMatchConditions();
    registerMovementActions();
    registerDefenceActions();
    registerDribbleActions();
    registerKickActions();
    registerFlowActions();
    registerCommentaryActions();
    registerCameraActions();
    registerPlacementActions();
    registerTrainingActions();
}

}  // namespace Tarvik
