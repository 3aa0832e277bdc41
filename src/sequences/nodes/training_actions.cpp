// Nodes that set an exercise up, clear it away and count it. Their regions are ids from 0, never mirrored.

#include <cstdint>

#include "engine/scene/fields.h"
#include "engine/trees/tree_node.h"
#include "sequences/nodes/types.h"
#include "sequences/training/soccer_train.h"

namespace Tarvik {
namespace {

// Common settings for bringing a player into an exercise. The nodes here hold settings only; the
// teams, obstacles and count belong to SoccerTrain, which is fetched through live() on each run
// rather than kept.
struct AddPlayerAction : InstantAction {
    std::int32_t homeRegionId = 0;
    Vector3 offset = kZero;

    static void Describe(Fields<AddPlayerAction>& fields) {
        fields.add("homeRegionId", &AddPlayerAction::homeRegionId).add("offset", &AddPlayerAction::offset);
    }
};

struct AddFieldPlayerAction final : AddPlayerAction {
    // Not part of AddPlayerAction, because a goalkeeper is added without a choice of side.
    bool isAttacker = true;

    static void Describe(Fields<AddFieldPlayerAction>& fields) {
        fields.add("isAttacker", &AddFieldPlayerAction::isAttacker);
    }

    void Run() override { SoccerTrain::live().AddFieldPlayer(isAttacker, homeRegionId, offset); }
};

// Passes no side on, so a tree has no field with which to choose one for the goalkeeper.
struct AddGoalKeeperAction final : AddPlayerAction {
    void Run() override { SoccerTrain::live().AddGoalKeeper(homeRegionId, offset); }
};

// Has the same shape as AddPlayerAction, but its region is stored under "regionId" instead of
// "homeRegionId", so the two cannot share their fields.
struct PutThingAction : InstantAction {
    std::int32_t regionId = 0;
    Vector3 offset = kZero;

    static void Describe(Fields<PutThingAction>& fields) {
        fields.add("regionId", &PutThingAction::regionId).add("offset", &PutThingAction::offset);
    }
};

// Takes no ball of its own: the region and offset go to SoccerTrain, which handles the ball of the
// exercise.
struct PutBallAction final : PutThingAction {
    void Run() override { SoccerTrain::live().ReturnBall(regionId, offset); }
};

struct AddObstacleAction final : PutThingAction {
    std::int32_t obstacleId = -1;  // below 0: any
    bool retainPrefab = true;      // keep the template's rotation rather than take `eulerAngles`
    Vector3 eulerAngles = kZero;

    static void Describe(Fields<AddObstacleAction>& fields) {
        using Self = AddObstacleAction;
        fields.add("obstacleId", &Self::obstacleId)
            .add("retainPrefab", &Self::retainPrefab)
            .add("eulerAngles", &Self::eulerAngles);
    }

    // Both rotation settings are handed over together. Since retainPrefab starts true, a tree that
    // sets only eulerAngles still gets the template's rotation; it has to set retainPrefab to
    // false as well.
    void Run() override { SoccerTrain::live().AddObstacle(obstacleId, regionId, offset, retainPrefab, eulerAngles); }
};

// Takes an obstacleIndex, which is a different field from the obstacleId given when adding. The
// default is 0, so a tree that leaves it out still asks for a removal.
struct RemoveObstacleAction final : InstantAction {
    std::int32_t obstacleIndex = 0;

    static void Describe(Fields<RemoveObstacleAction>& fields) {
        fields.add("obstacleIndex", &RemoveObstacleAction::obstacleIndex);
    }

    void Run() override { SoccerTrain::live().RemoveObstacle(obstacleIndex); }
};

struct RemoveAllObstacleAction final : InstantAction {
    void Run() override { SoccerTrain::live().RemoveAllObstacle(); }
};

// Reports one exercise as finished. No count is kept in the node, so separate nodes in a tree work
// on the same count in SoccerTrain.
struct FinishOneTrainAction final : InstantAction {
    void Run() override { SoccerTrain::live().FinishOneTrain(); }
};

struct IsTrainCountoverAction final : ConditionNode {
    std::int32_t maxCounter = 0;  // 0 or less: the number of exercises in the run

    static void Describe(Fields<IsTrainCountoverAction>& fields) {
        fields.add("maxCounter", &IsTrainCountoverAction::maxCounter);
    }

    // The limit goes over unchanged, 0 or less included, so the fallback to the length of the run
    // is made by SoccerTrain and not here.
    bool Holds() override { return SoccerTrain::live().IsTrainCountover(maxCounter); }
};

}  // namespace

// AddPlayerAction and PutThingAction have no Run; they are added ahead of the nodes that name them
// as parents.
void registerTrainingActions() {
    Types::add<AddPlayerAction, TreeNode>("AddPlayerAction");
    Types::add<AddFieldPlayerAction, AddPlayerAction>("AddFieldPlayerAction");
    Types::add<AddGoalKeeperAction, AddPlayerAction>("AddGoalKeeperAction");
    Types::add<PutThingAction, TreeNode>("PutThingAction");
    Types::add<PutBallAction, PutThingAction>("PutBallAction");
    Types::add<AddObstacleAction, PutThingAction>("AddObstacleAction");
    Types::add<RemoveObstacleAction, TreeNode>("RemoveObstacleAction");
    Types::add<RemoveAllObstacleAction, TreeNode>("RemoveAllObstacleAction");
    Types::add<FinishOneTrainAction, TreeNode>("FinishOneTrainAction");
    Types::add<IsTrainCountoverAction, TreeNode>("IsTrainCountoverAction");
}

}  // namespace Tarvik
