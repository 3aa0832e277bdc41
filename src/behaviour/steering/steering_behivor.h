/// The steering of one player: the behaviours his states switch on, summed by priority into one force a step.
#pragma once

#include <cstdint>
#include <span>

#include "behaviour/geometry/waypoint_path.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "framework/prelude.h"

namespace Tarvik {

class PlayerBase;
class SoccerBall;
class SoccerBase;

/// `Face`, `Crossover`, `Wander`, `Hide` and `Flock` are reserved and steer nothing.
enum class BehaviorType : std::uint32_t {
    None = 0,
    Seek = 1 << 0,
    Arrive = 1 << 1,
    Separation = 1 << 2,
    Pursuit = 1 << 3,
    Interpose = 1 << 4,
    Face = 1 << 5,
    Crossover = 1 << 6,
    Flee = 1 << 7,
    Wander = 1 << 8,
    Cohesion = 1 << 9,
    Alignment = 1 << 10,
    ObstacleAvoidance = 1 << 11,
    WallAvoidance = 1 << 12,
    FollowPath = 1 << 13,
    Evade = 1 << 14,
    Hide = 1 << 15,
    Flock = 1 << 16,
    OffsetPursuit = 1 << 17,
    RivetPursuit = 1 << 18,
};

/// The steering sums `Prioritized` only.
enum class SummingMethod : std::uint8_t { WeightedAverage, Prioritized, Dithered };

class SteeringBehivor {
public:
    /// The agent owns this object, and must already have his property record.
    SteeringBehivor(PlayerBase& agent, SoccerBase& world, SoccerBall& ball);

    /// The point of seek, flee, arrive and interpose. The three pursuits overwrite it with the point they steer for.
    Vector3 target;
    /// A second point, which states keep here for their own end tests. No behaviour reads it.
    Vector3 steeringTarget;
    /// The last neighbour search, whoever ran it, found this player in view.
    bool tagged = false;

    /// This step's force. Each behaviour gets what those before it have left of the agent's `maxForce`.
    Vector3 Calculate();
    const Vector3& Force() const { return steeringForce_; }
    float ForwardComponent() const;
    float SideComponent() const;
    bool IsAheadOfTarget() const;

    void SeekOn() { switchOn(BehaviorType::Seek); }
    void FleeOn() { switchOn(BehaviorType::Flee); }
    void ArriveOn() { switchOn(BehaviorType::Arrive); }
    /// Pursues the ball.
    void PursuitOn() { switchOn(BehaviorType::Pursuit); }
    /// Evades the leader last named for an offset or rivet pursuit.
    void EvadeOn() { switchOn(BehaviorType::Evade); }
    void CohesionOn() { switchOn(BehaviorType::Cohesion); }
    void SeparationOn() { switchOn(BehaviorType::Separation); }
    void AlignmentOn() { switchOn(BehaviorType::Alignment); }
    void WallAvoidanceOn() { switchOn(BehaviorType::WallAvoidance); }
    void ObstacleAvoidanceOn() { switchOn(BehaviorType::ObstacleAvoidance); }
    /// Also empties the path.
    void FollowPathOn();
    /// Stands `dist` from `target`, toward the ball.
    void InterposeOn(float dist);

    /// Keeps to `offset` in the leader's own frame. Preparing names the leader; the pursuit starts once "prepared".
    void OffsetPursuitOn(PlayerBase& leader, const Vector3& offset);
    void PrepareOffsetPursuit(PlayerBase& leader, const Vector3& offset);
    void OffsetPursuitPrepared() { switchOn(BehaviorType::OffsetPursuit); }

    /// Keeps `rivetDistance` from the leader, on the line from him to `rivetPoint`.
    void RivetPursuitOn(PlayerBase& leader, const Vector3& rivetPoint, float rivetDistance);
    void PrepareRivetPursuit(PlayerBase& leader, const Vector3& rivetPoint, float rivetDistance);
    void RivetPursuitPrepared() { switchOn(BehaviorType::RivetPursuit); }

    // Each of these stops the agent dead when it leaves no behaviour on.
    void SeekOff() { switchOff(BehaviorType::Seek); }
    void FleeOff() { switchOff(BehaviorType::Flee); }
    void ArriveOff() { switchOff(BehaviorType::Arrive); }
    void PursuitOff() { switchOff(BehaviorType::Pursuit); }
    void EvadeOff() { switchOff(BehaviorType::Evade); }
    void CohesionOff() { switchOff(BehaviorType::Cohesion); }
    void SeparationOff() { switchOff(BehaviorType::Separation); }
    void AlignmentOff() { switchOff(BehaviorType::Alignment); }
    void WallAvoidanceOff() { switchOff(BehaviorType::WallAvoidance); }
    void ObstacleAvoidanceOff() { switchOff(BehaviorType::ObstacleAvoidance); }
    void FollowPathOff() { switchOff(BehaviorType::FollowPath); }
    void InterposeOff() { switchOff(BehaviorType::Interpose); }
    void OffsetPursuitOff() { switchOff(BehaviorType::OffsetPursuit); }
    void RivetPursuitOff() { switchOff(BehaviorType::RivetPursuit); }

    bool SeekIsOn() const { return on(BehaviorType::Seek); }
    bool FleeIsOn() const { return on(BehaviorType::Flee); }
    bool ArriveIsOn() const { return on(BehaviorType::Arrive); }
    bool PursuitIsOn() const { return on(BehaviorType::Pursuit); }
    bool EvadeIsOn() const { return on(BehaviorType::Evade); }
    bool CohesionIsOn() const { return on(BehaviorType::Cohesion); }
    bool SeparationIsOn() const { return on(BehaviorType::Separation); }
    bool AlignmentIsOn() const { return on(BehaviorType::Alignment); }
    bool WallAvoidanceIsOn() const { return on(BehaviorType::WallAvoidance); }
    bool ObstacleAvoidanceIsOn() const { return on(BehaviorType::ObstacleAvoidance); }
    bool FollowPathIsOn() const { return on(BehaviorType::FollowPath); }
    bool InterposeIsOn() const { return on(BehaviorType::Interpose); }
    bool OffsetPursuitIsOn() const { return on(BehaviorType::OffsetPursuit); }
    bool RivetPursuitIsOn() const { return on(BehaviorType::RivetPursuit); }

    bool IsAllOff() const { return flags_ == 0; }
    /// `IsAllOff`, stopping the agent when it holds.
    bool CheckAllOff();

    void AddWaypoint(const Vector3& newPoint) { waypointPath_.AddWaypoint(newPoint); }
    void AddWaypointPath(std::span<const Vector3> path) { waypointPath_.AddWaypointPath(path); }
    /// Makes the path's last point, if it has one, the `target`.
    void MarkWaypoint();
    bool WaypointFinished() const { return waypointPath_.Finished(); }
    void LoopOn() { waypointPath_.LoopOn(); }
    std::int32_t WaypointIndex() const { return waypointPath_.waypointIndex(); }
    std::int32_t WaypointLength() const { return waypointPath_.waypointLength(); }

private:
    bool on(BehaviorType type) const { return (flags_ & static_cast<std::uint32_t>(type)) != 0; }
    void switchOn(BehaviorType type) { flags_ |= static_cast<std::uint32_t>(type); }
    void switchOff(BehaviorType type);

    void sumPrioritized();
    /// These three answer false when the budget was already spent.
    bool sumLeaderForces(const PlayerBase& leader);
    bool sumGroupForces();
    bool accumulateForce(const Vector3& force);
    Vector3 arriveAt(const Vector3& point);
    Vector3 followPath();
    void tagNeighbours() const;

    PlayerBase& agent_;
    Ref<SoccerBall> ball_;
    std::uint32_t flags_ = 0;
    Vector3 steeringForce_;

    /// The leader of the offset and rivet pursuits, and the pursuer to evade.
    Ref<PlayerBase> targetAgent_;
    Vector3 offset_;
    Vector3 rivetPoint_;
    float rivetDistance_ = 0.0f;
    float interposeDistance_ = 0.0f;
    WaypointPath waypointPath_;

    float sqrViewDistance_;
    float wallDetectionFeelerLength_;
    float sqrDistanceWaypointSeek_;
};

}  // namespace Tarvik
