#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/trees/task_status.h"
#include "match/entities/moving_entity.h"
#include "match/players/cd_regulator.h"
#include "match/players/player_property.h"

namespace Engine {
class BehaviorTree;
class ObjectTemplate;
class TextMesh;
}  // namespace Engine

namespace Tarvik {

class PlayerBase;
class Region;
class SoccerBall;
class SoccerBase;
class SteeringBehivor;
class TeamBase;
struct SoccerGamePlayer;

using PlayerList = std::vector<Ref<PlayerBase>>;
/// A player's record in the match script. It outlives the script it was read with.
using PlayerInfo = std::shared_ptr<const SoccerGamePlayer>;

/// What field players and goalkeepers have in common: a team, a home, a task, and an eye for the play.
class PlayerBase : public MovingEntity {
public:
    Ref<TextMesh> playerName;
    Ref<TextMesh> playerState;

    float sqrDistanceToBall = std::numeric_limits<float>::max();  // kept by the team
    float stillVelocity = 0.14f;                                  // a goalkeeper slower than this stops
    bool IsSubstitude = false;
    bool roundBlocking = false;

    // A delayed pursuit keeps its progress here, since the state that runs it is shared. Times are game times.
    double actionTime = 0;
    double actionForcedTime = 0;
    bool actionDone = true;
    bool cacheTrackingBall = false;

    PlayerBase();
    ~PlayerBase() override;
    static void Describe(Fields<PlayerBase>& fields);

    /// Every living, initialised player, oldest first.
    static const PlayerList& GetAllPlayer();
    bool Equals(const PlayerBase* other) const { return this == other; }

    // Where he belongs.
    TeamBase& team() const;
    SoccerBase& Pitch() const;
    SoccerBase& World() const { return Pitch(); }
    SoccerBall& Ball() const;
    SteeringBehivor& steering() const;
    const PlayerProperty& property() const { return property_; }
    BehaviorTree* behaviorTree() const;
    bool IsOnthepitch() const;

    std::int32_t homeRegion() const { return homeRegion_; }
    const Region& HomeRegion() const;
    void SetHomeRegion(std::int32_t regionId) { homeRegion_ = regionId; }
    void SetDefaultHomeRegion() { homeRegion_ = defaultRegion_; }
    void SetTemplateBlock(std::int32_t start, std::int32_t target);
    std::int32_t roundStartBlock() const { return roundStartBlock_; }
    std::int32_t roundTargetBlock() const { return roundTargetBlock_; }

    float idleVelocity() const { return property_.idleVelocity; }
    float walkVelocity() const { return property_.walkVelocity; }
    float dribbleVelocity() const { return property_.dribbleVelocity; }
    float sprintVelocity() const { return property_.sprintVelocity; }

    // Who he is.
    PlayerRole role() const { return property_.role; }
    std::int32_t roleId() const { return roleIndex_; }
    std::int32_t playerNumber() const { return playerNumber_; }
    const std::string& playerNameText() const { return playerNameText_; }
    const PlayerInfo& playerInfo() const { return playerInfo_; }
    bool IsGoalKeeper() const { return role() == PlayerRole::GK; }
    bool IsPlayer() const;
    bool IsNpc() const { return !IsPlayer(); }
    /// Takes a number and a record and rebuilds label and glow. No record means the one he holds.
    void AttachPlayerInfo(std::int32_t inNo, PlayerInfo playerInfo);
    void SetPlayerInfo(std::int32_t playerNo, const PlayerInfo& playerInfo);
    /// Replaces whatever mark he carries; null leaves him without one.
    void setGlow(const ObjectTemplate* glow);

    // How his task stands: states write it, tree nodes and team states read it.
    TaskStatus taskStatus() const { return taskStatus_; }
    void setTaskStatus(TaskStatus status) { taskStatus_ = status; }
    void TaskRunning() { taskStatus_ = TaskStatus::Running; }
    void TaskSuccessed() { taskStatus_ = TaskStatus::Success; }
    void TaskFailed() { taskStatus_ = TaskStatus::Failure; }
    bool IsTaskSuccessed() const { return taskStatus_ == TaskStatus::Success; }
    bool IsTaskFailed() const { return taskStatus_ == TaskStatus::Failure; }
    bool TaskFinished() const { return IsTaskSuccessed() || IsTaskFailed(); }

    // His cooldown.
    bool ReadyForNextAction() const { return cdRegulator_.Ready(); }
    void AddActionTime(float seconds) { cdRegulator_.AddCDTime(seconds); }
    void ClearActionTime() { cdRegulator_.Reset(); }
    float GetCDTime(CDType cdType) const { return property_.cooldown(cdType); }
    void AddCDTime(CDType cdType) { AddActionTime(GetCDTime(cdType)); }
    void AddCDTime(FunctionType funcType);

    // Where he faces: along his velocity, at a point, at the ball, or as he stands.
    bool autoOrient() const { return facing_ == Facing::Velocity; }
    void setAutoOrient(bool on) { facing_ = on ? Facing::Velocity : Facing::Fixed; }
    bool trackingBall() const { return facing_ == Facing::Ball; }
    void setTrackingBall(bool on) { facing_ = on ? Facing::Ball : Facing::Velocity; }
    bool isTracking() const { return facing_ == Facing::Target; }
    Vector3 trackingTarget() const { return trackingTarget_; }
    void EnableTrackingTarget(Vector3 trackingTarget);
    void DisableTrackingTarget() { facing_ = Facing::Velocity; }
    void TrackBall();
    void TrackTarget();
    /// His Euler angles in radians.
    Vector3 GetDirectionVec() const;

    // His labels.
    void UpdateState(std::string_view stateName);
    void ShowState();
    void HideState();
    Vector3 GetStatePosition() const;

    // What is near him.
    bool BallWithinKickingRange() const;
    bool BallWithinReceivingRange() const;
    bool PlayerWithinReceivingRange() const;
    bool BallWithinRangeForIntercept() const;
    bool BallWithinKeeperRange() const;
    bool BallWithinDribblingRange(float tolerance) const;
    bool AtTarget() const;
    bool AtTarget(Vector3 target) const;
    bool AtTarget(float sqrDist) const;
    bool AtTarget(Vector3 target, float sqrDist) const;
    /// The ground centre of the goal that his team attacks.
    Vector3 attackedGoal() const;
    bool WithinGoalRange(float dist) const;
    float DistanceToOpponentGoal() const;
    float DistanceToHomeGoal() const;

    // What is ahead of him.
    bool InFrontOf(Vector3 point) const;
    bool InFrontOfGoal(float cosineOfHalfAngle) const;
    bool IsAheadOfTarget(Vector3 target, float cosine) const;
    bool BallInFrontOf() const;
    bool BallInRightFrontOf() const;
    bool BallWithinDribblingRate() const;
    bool BallWithinKickingRate() const;
    bool IsAheadOfAttacker() const;
    Vector3 GetAhead() const { return head(); }
    Vector3 Ahead() const;
    Vector3 HalfAhead() const;

    // Whom he sees. A view is a cone given by the cosine of its half angle and its squared length.
    bool OpponentInView(float dist) const;
    bool OpponentInView(float halfCosine, float sqrDist) const;
    bool OpponentInView(const PlayerBase& opponent, float halfCosine, float sqrDist) const;
    bool OpponentInFront(const PlayerBase& opponent, float sqrDist) const;
    std::int32_t OpponentsInView() const;
    std::int32_t OpponentsInView(float dist) const;
    std::int32_t OpponentsInView(float halfCosine, float sqrDist) const;
    bool PassingInView(float halfCosine, float sqrDist) const;
    bool ControllerInView(float halfCosine, float sqrDist) const;
    bool IsThreatened() const;

    // His part in the play.
    bool IsControllingPlayer() const;
    bool IsTeammateControlling() const;
    bool IsTeamControlling() const;
    bool IsKickOffPlayer() const;
    bool IsClosestTeamMemberToBall() const;
    bool IsClosestPlayerOnPitchToBall() const;
    bool IsBallPicker() const;
    /// He is the goalkeeper who holds the ball.
    bool HasBall() const;
    bool InHomeRegion() const { return InRegion(homeRegion_); }
    bool InDefaultRegion() const { return InRegion(defaultRegion_); }
    /// In the third of the pitch before the goal he attacks.
    bool InHotRegion() const;
    bool InExit() const;
    bool InEnter() const;
    void FindSupport() {}

    // What he can do with the ball and about an opponent.
    void Trap();
    /// The impulse that keeps the ball at his feet.
    Vector3 MagnetDribble(float touchPower, float bufferRadius) const;
    /// Adds way points that lead round the opponent to his back.
    void Breakthough(const PlayerBase& opponent, float breakDiameter);
    /// True when the way is clear; otherwise `force` points past the opponent's right (`side` 1) or left (-1).
    bool Avoidance(const PlayerBase* opponent, float halfCosine, float dist, float side, Vector3& force) const;
    Vector3 OpponentAntiforce(float sqrDist) const;

    // Whom he should pass to; null without a teammate on the pitch.
    FunctionType GetBestPassMethod(const PlayerBase& target) const;
    /// Chooses the pass type too and writes it to `*bestPassType`.
    PlayerBase* GetBestReceiver(FunctionType* bestPassType) const;
    PlayerBase* GetBestReceiver(FunctionType forcedPassType) const;
    PlayerBase* GetBestPass(FunctionType forcedPassType) const;

protected:
    void Initialize(TeamBase& homeTeam, std::int32_t homeRegion, std::int32_t playerNo, Vector3 heading,
                    const PlayerProperty& prop, PlayerInfo playerInfo, std::int32_t roleIndex);
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    enum class Facing : std::uint8_t { Fixed, Velocity, Target, Ball };

    bool InRegion(std::int32_t regionId) const;
    void showNumber(std::int32_t playerNo);

    Ref<SoccerBase> pitch_;
    TeamBase* team_ = nullptr;  // lives as long as the pitch
    std::unique_ptr<SteeringBehivor> steering_;
    Ref<BehaviorTree> behaviorTree_;
    PlayerProperty property_;
    CDRegulator cdRegulator_;
    TaskStatus taskStatus_ = TaskStatus::Inactive;

    std::int32_t homeRegion_ = 0;
    std::int32_t defaultRegion_ = 0;
    std::int32_t roundStartBlock_ = 0;
    std::int32_t roundTargetBlock_ = 0;

    PlayerInfo playerInfo_;
    std::int32_t playerNumber_ = 0;
    std::int32_t roleIndex_ = -1;
    std::string playerNameText_;
    float stateRadius_ = 0;

    Facing facing_ = Facing::Velocity;
    Vector3 trackingTarget_;
};

}  // namespace Tarvik
