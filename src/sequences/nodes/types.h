/// Makes the game's tree nodes known to tree assets, each under its class name.
#pragma once

namespace Tarvik {

void registerNodeTypes();

// The families, each in the file of its name.
void registerPlayerConditions();
void registerMatchConditions();
void registerMovementActions();
void registerDefenceActions();
void registerDribbleActions();
void registerKickActions();
void registerFlowActions();
void registerCommentaryActions();
void registerCameraActions();
void registerPlacementActions();
void registerTrainingActions();

}  // namespace Tarvik
