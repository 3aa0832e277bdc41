#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "behaviour/geometry/boundary.h"
#include "engine/core/math.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "match/pitch/region.h"

namespace Engine {
class BehaviorTree;
class Camera;
class ObjectTemplate;
}  // namespace Engine

namespace Tarvik {

class FieldPlayer;
class Goal;
class GoalKeeper;
class PlayerBase;
class SoccerBall;
class SoccerTeam;
class TeamBase;

/// A cell's place in the grid: columns count along x, rows along z.
struct GridCoordinate {
    std::int32_t column = 0;
    std::int32_t row = 0;

    bool operator==(const GridCoordinate&) const = default;
};

/// The pitch that a match and a training share: its areas and grid of regions, ball, goals and play flags.
class SoccerBase : public Component {
public:
    Ref<Transform> minePenaltyAccess, opponentPenaltyAccess;
    Ref<Camera> soccerCamera;  // the main camera unless set
    std::int32_t numRegionsHorizontal = 10;
    std::int32_t numRegionsVertical = 5;
    Ref<SoccerBall> ball;
    Ref<Goal> mineGoal, opponentGoal;  // named after the team that defends them
    Ref<Transform> pitchLeftBottom, pitchRightTop;
    AssetRef<ObjectTemplate> myFieldPlayerTemplate, myGoalPlayerTemplate;
    AssetRef<ObjectTemplate> oppFieldPlayerTemplate, oppGoalPlayerTemplate;
    Ref<Transform> playerMount;
    float playerBalanceHeight = 0.48f;  // the height at which the game is reckoned
    std::int32_t playerCounter = 5;     // players a side in the test line-up
    std::string mainPlayerName = "我";

    Ref<PlayerBase> ballGoalKeeper;
    bool goalKeeperHasBall = false;
    bool paused = false;
    bool gameOn = false;

    static void Describe(Fields<SoccerBase>& fields);

    /// The live pitch, or null.
    static SoccerBase* Instance();
    /// The live pitch; an error when there is none.
    static SoccerBase& live();

    virtual void ResumeGame(bool /*restartBehavior*/) {}
    virtual SoccerTeam* GetKickOffTeam() const { return nullptr; }
    virtual FieldPlayer* GetKickOffPlayer() const { return nullptr; }
    virtual void CorrectKickOffPlayer() {}
    virtual bool IsTraining() const { return false; }
    /// The side that tree nodes mean by `isAttacker`. A training pitch answers with its own teams.
    virtual TeamBase& GetTeam(bool isAttacker) const;

    // The grid. A region's id is column * rows + row; an id outside the grid is an error.
    const Region& GetRegion(std::int32_t regionId) const;
    Vector3 GetRegionCenter(std::int32_t regionId) const { return GetRegion(regionId).center(); }
    /// Not clamped: a point off the pitch gives an id of no cell, or of a wrong one.
    std::int32_t GetRegionId(Vector3 pos) const;
    std::int32_t regionCount() const { return numRegionsHorizontal * numRegionsVertical; }
    std::int32_t HalfRegion() const { return regionCount() / 2; }
    std::int32_t centerBlockId() const { return HalfRegion(); }
    std::int32_t blockSum() const { return regionCount() - 1; }
    GridCoordinate RegionToCoordinate(std::int32_t regionId) const;
    std::int32_t CoordinateToRegion(std::int32_t column, std::int32_t row) const;
    std::int32_t CoordinateToRegion(GridCoordinate at) const { return CoordinateToRegion(at.column, at.row); }
    /// Mirrors the column only.
    GridCoordinate FlipCoordinate(GridCoordinate at) const { return {numRegionsHorizontal - at.column - 1, at.row}; }
    /// Mirrors through the centre spot.
    std::int32_t FlipRegion(std::int32_t regionId) const { return blockSum() - regionId; }

    // The areas.
    const Region& playingArea() const { return playingArea_; }
    const Region& innerPlayingArea() const { return innerPlayingArea_; }
    const Boundary& boundary() const { return boundary_; }
    float pitchHalfWidth() const { return playingArea_.width() / 2; }
    float pitchHalfHeight() const { return playingArea_.height() / 2; }
    float ClampInnerH(float x) const;
    float ClampInnerV(float z) const;
    bool InsideField(Vector3 pos) const { return playingArea_.Inside(pos, RegionModifier::Normal); }
    /// At least half of the corners lie to the right of the line from `start` to `finish`.
    bool IsRightOfPitch(Vector3 start, Vector3 finish) const;
    Vector3 ballOrigin() const { return ballOrigin_; }
    float ballHeight() const { return ballOrigin_.y; }
    Vector3 kickOffPosition() const { return kickOffPosition_; }

    // Draws from the seeded generator; both ends are included.
    std::int32_t RandomRange(std::int32_t min, std::int32_t max) const;
    float RandomValue() const;
    Vector3 RandomVector3(Vector3 min, Vector3 max) const;
    Vector2 RandomVector2(Vector2 min, Vector2 max) const;

    // The play.
    bool gameRunning() const { return gameOn && !paused; }
    BehaviorTree& behaviorTree() const;
    PlayerBase* mainPlayer() const;
    PlayerBase* currentPlayer() const;
    /// The user's number and record move to `player`, who hands his own to the previous current player.
    void setCurrentPlayer(PlayerBase* player);
    GoalKeeper* ballPicker() const;
    void setBallPicker(GoalKeeper* keeper);
    Goal* socredGoal() const;
    /// A goal scored while play is paused is dropped.
    void setSocredGoal(Goal* goal);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// Builds the areas and the grid; call it after `SoccerBase::OnCreate`.
    void Initialize();
    void setMainPlayer(PlayerBase* player);

private:
    void buildGrid();

    Region playingArea_, innerPlayingArea_;
    std::vector<Region> regions_;  // by id
    float areaWidth_ = 0, areaHeight_ = 0;
    Boundary boundary_;
    Vector3 ballOrigin_, kickOffPosition_;

    Ref<BehaviorTree> behaviorTree_;
    Ref<GoalKeeper> ballPicker_;
    Ref<Goal> scoredGoal_;
    Ref<PlayerBase> currentPlayer_, mainPlayer_;
};

}  // namespace Tarvik
