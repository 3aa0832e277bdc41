/// The pitch of the training scene. It runs one exercise tree after another and counts them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "match/pitch/soccer_base.h"
#include "sequences/script/records.h"

namespace Engine {
class TreeAsset;
}

namespace Tarvik {

/// The exercises that train one attribute.
struct Conf_TrainingAttribute : LuaRecord<Conf_TrainingAttribute> {
    std::int32_t TrainingAttribute = 0;
    IntList BehaviorTreeId;

    static Conf_TrainingAttribute FromLua(const LuaTable& table);
};

/// Regions are given by their ids here, and never mirrored. An index outside its list is an error.
class SoccerTrain final : public SoccerBase {
public:
    /// One entry for each exercise of a run.
    using Results = std::optional<std::vector<bool>>;

    bool test = false;  // starts a run of the tree `TestTreeId` at the next step, without the scripts
    std::int32_t TestTreeId = 1;
    bool pauseTrain = false;  // pauses at the next step
    Ref<Transform> obstacleMount;
    std::vector<AssetRef<ObjectTemplate>> obstacles;
    std::int32_t TrainId = 0;

    /// Read with the first run only.
    static inline std::vector<Conf_TrainingAttribute> TrainingAttributeDef;

    SoccerTrain();
    ~SoccerTrain() override;
    static void Describe(Fields<SoccerTrain>& fields);

    /// The live training, from its start on; or null.
    static SoccerTrain* current();
    /// The live training; an error when there is none.
    static SoccerTrain& live();

    bool IsTraining() const override { return true; }

    // The run.
    void StartTrain(std::int32_t trainId, Results result, std::int32_t treeIdIndex, std::int32_t alreadyTrainedCount);
    void PauseTrain();
    /// The paused tree goes on, but its players are gone. Without a tree this starts a run.
    void ResumeTrain(std::int32_t trainId, Results result, std::int32_t treeIdIndex, std::int32_t alreadyTrainedCount);
    void StopTrain();
    void FinishTrain() { StopTrain(); }
    /// Counts the exercise and clears its players away. After a pause the scripts are asked for the next tree, even
    /// when this was the last one.
    void FinishOneTrain();
    /// A `maxCounter` of 0 or less stands for the length of the run.
    bool IsTrainCountover(std::int32_t maxCounter) const;
    bool successed(std::int32_t counter) const;
    bool successed() const { return successed(trainCounter_); }

    static void GetAttributeConf();
    /// Never 0, and 1 for an unknown id.
    static std::int32_t getIndexByTrainId(std::int32_t trainId);

    // What an exercise sets up.
    void AddFieldPlayer(bool isAttacker, std::int32_t regionId, Vector3 offset);
    void AddGoalKeeper(std::int32_t homeRegionId, Vector3 offset);
    /// An `obstacleId` below 0 draws one of the templates.
    void AddObstacle(std::int32_t obstacleId, std::int32_t regionId, Vector3 offset, bool retainRotation,
                     Vector3 eulerAngles);
    /// The other obstacles keep their indices.
    void RemoveObstacle(std::int32_t obstacleIndex);
    void RemoveAllObstacle();
    void ReturnBall(std::int32_t regionId, Vector3 offset);

    // The attackers are the user's team. Players are numbered in the order in which they were added.
    TeamBase& mineTeam() const;
    TeamBase& opponentTeam() const;
    TeamBase& GetTeam(bool isAttacker) const override { return isAttacker ? mineTeam() : opponentTeam(); }
    PlayerBase& GetPlayer(bool isAttacker, std::int32_t playerIndex) const;
    /// Null for the goalkeeper.
    FieldPlayer* GetFieldPlayer(bool isAttacker, std::int32_t playerIndex) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    Routine gotoNextExercise();
    const AssetRef<TreeAsset>& exerciseTree(std::int32_t index) const;
    void removeAllPlayers();
    template <class Player>
    Player& spawn(const AssetRef<ObjectTemplate>& playerTemplate, std::int32_t regionId);

    std::unique_ptr<TeamBase> mineTeam_, opponentTeam_;
    std::vector<AssetRef<TreeAsset>> exerciseTrees_;
    std::vector<Ref<SceneObject>> placedObstacles_;
    std::int32_t trainCounter_ = 0;
    Results trainResult_;
    RoutineHandle nextExercise_;
    bool heldByScripts_ = false;  // paused or stopped, so the next exercise must not begin by itself
};

}  // namespace Tarvik
