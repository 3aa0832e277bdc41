/*
 * States switch behaviours on as bits in `flags_`, and `Calculate` turns those bits into one
 * force, asking the behaviours in a fixed order of priority. Each force passes through
 * `accumulateForce`, which cuts it to what is left of the agent's `maxForce`; once nothing is
 * left, the later behaviours are not heard. `target`, the leader and the path persist between
 * steps, and `target` is shared by several behaviours.
 */
#include "behaviour/steering/steering_behivor.h"

#include "behaviour/steering/steering_forces.h"
#include "engine/scene/transform.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_base.h"
#include "match/players/player_base.h"

namespace Tarvik {
namespace {

/// Enough for an arc's 51 points, so that laying a path does not allocate.
constexpr std::size_t kUsualWaypoints = 64;

}  // namespace

// The property record is read only here, so changing it later does not reach this object.
// Distances are squared to be compared without a square root.
SteeringBehivor::SteeringBehivor(PlayerBase& agent, SoccerBase& /*world*/, SoccerBall& ball)
    : agent_(agent),
      ball_(ball),
      sqrViewDistance_(square(agent.property().viewDistance)),
      wallDetectionFeelerLength_(agent.property().wallDetectionFeelerLength),
      sqrDistanceWaypointSeek_(square(agent.property().waypointSeekDistance)) {
    waypointPath_.Get().reserve(kUsualWaypoints);
}

Vector3 SteeringBehivor::Calculate() {
    // Cleared before the early return, so that `Force` and the two components read zero when
    // nothing is on.
    steeringForce_ = kZero;
    if (IsAllOff()) return kZero;
    sumPrioritized();
    return steeringForce_;
}

float SteeringBehivor::ForwardComponent() const {
    return dot(agent_.Forward(), steeringForce_);
}

float SteeringBehivor::SideComponent() const {
    return dot(agent_.Side(), steeringForce_);
}

// The sign of the cosine decides: a target less than 90 degrees off the heading is ahead, one
// exactly abreast is not.
bool SteeringBehivor::IsAheadOfTarget() const {
    return dot(normalized(target - agent_.position()), agent_.Forward()) > 0.0f;
}

void SteeringBehivor::FollowPathOn() {
    waypointPath_.Clear();
    switchOn(BehaviorType::FollowPath);
}

void SteeringBehivor::InterposeOn(float dist) {
    interposeDistance_ = dist;
    switchOn(BehaviorType::Interpose);
}

void SteeringBehivor::OffsetPursuitOn(PlayerBase& leader, const Vector3& offset) {
    PrepareOffsetPursuit(leader, offset);
    OffsetPursuitPrepared();
}

// Sets no flag. The leader is one slot for offset, rivet and evade alike, so preparing one of them
// renames the leader of the others, and switching a pursuit off does not clear it.
void SteeringBehivor::PrepareOffsetPursuit(PlayerBase& leader, const Vector3& offset) {
    targetAgent_ = leader;
    offset_ = offset;
}

void SteeringBehivor::RivetPursuitOn(PlayerBase& leader, const Vector3& rivetPoint, float rivetDistance) {
    PrepareRivetPursuit(leader, rivetPoint, rivetDistance);
    RivetPursuitPrepared();
}

void SteeringBehivor::PrepareRivetPursuit(PlayerBase& leader, const Vector3& rivetPoint, float rivetDistance) {
    targetAgent_ = leader;
    rivetPoint_ = rivetPoint;
    rivetDistance_ = rivetDistance;
}

bool SteeringBehivor::CheckAllOff() {
    if (IsAllOff()) agent_.velocity = kZero;
    return IsAllOff();
}

void SteeringBehivor::MarkWaypoint() {
    if (waypointPath_.IsValid()) target = waypointPath_.LastWaypoint();
}

// Runs the check even if the behaviour was not on, so a needless "off" still stops an agent who
// has nothing switched on.
void SteeringBehivor::switchOff(BehaviorType type) {
    flags_ &= ~static_cast<std::uint32_t>(type);
    CheckAllOff();
}

void SteeringBehivor::sumPrioritized() {
    if (WallAvoidanceIsOn() &&
        !accumulateForce(Steering::WallAvoidance(agent_, agent_.Pitch().boundary(), wallDetectionFeelerLength_)))
        return;
    if (ObstacleAvoidanceIsOn()) {
        const Vector3 swerve = Steering::ObstacleAvoidance(agent_);
        if (!accumulateForce(swerve) || !nearlyEqual(swerve, kZero)) return;  // an obstacle overrides all the rest
    }
    if (SeekIsOn() && !accumulateForce(Steering::Seek(agent_, target))) return;
    if (FleeIsOn() && !accumulateForce(Steering::Flee(agent_, target))) return;
    if (ArriveIsOn() && !accumulateForce(arriveAt(target))) return;
    if (PursuitIsOn() && !accumulateForce(arriveAt(Steering::ballPursuitPoint(agent_, *ball_)))) return;
    // Without a leader the offset, rivet and evade flags have no effect, but the behaviours below
    // still get their turn.
    if (const PlayerBase* leader = targetAgent_.get(); leader && !sumLeaderForces(*leader)) return;
    if (!sumGroupForces()) return;
    if (InterposeIsOn() && !accumulateForce(Steering::Interpose(agent_, *ball_, target, interposeDistance_))) return;
    if (FollowPathIsOn()) accumulateForce(followPath());
}

bool SteeringBehivor::sumLeaderForces(const PlayerBase& leader) {
    const auto keepUpWith = [&](const Vector3& place) {
        return accumulateForce(arriveAt(Steering::meetingPoint(agent_, leader, place)));
    };
    if (OffsetPursuitIsOn() && !keepUpWith(leader.transform().transformPoint(offset_))) return false;
    // With the leader at (0, 0, 0), the rivet point at (10, 0, 0) and a distance of 2, the place
    // is (2, 0, 0).
    if (RivetPursuitIsOn() &&
        !keepUpWith(leader.position() + normalized(rivetPoint_ - leader.position()) * rivetDistance_))
        return false;
    return !EvadeIsOn() || accumulateForce(Steering::Evade(agent_, leader));
}

bool SteeringBehivor::sumGroupForces() {
    if (!SeparationIsOn() && !AlignmentIsOn() && !CohesionIsOn()) return true;
    // Must run just before the forces that read the tags, because another player's search may have
    // rewritten them since.
    tagNeighbours();
    if (SeparationIsOn() && !accumulateForce(Steering::Separation(agent_, targetAgent_.get()))) return false;
    if (AlignmentIsOn() && !accumulateForce(Steering::Alignment(agent_, targetAgent_.get()))) return false;
    return !CohesionIsOn() || accumulateForce(Steering::Cohesion(agent_));
}

// With a `maxForce` of 10 and a sum of length 8, a force of length 5 is scaled by 2 / 5 and adds
// 2. That call still answers true; a following one finds nothing left and answers false. The
// budget is measured on the length of the sum, so opposing forces give some of it back.
bool SteeringBehivor::accumulateForce(const Vector3& force) {
    const float remaining = agent_.maxForce - length(steeringForce_);
    if (remaining <= 0.0f) return false;
    const float size = length(force);
    if (size > kTinyLength) steeringForce_ += force * std::min(remaining / size, 1.0f);
    return true;
}

Vector3 SteeringBehivor::arriveAt(const Vector3& point) {
    target = point;
    return Steering::Arrive(agent_, point, DecelerationType::Fast);
}

Vector3 SteeringBehivor::followPath() {
    if (waypointPath_.Finished()) return kZero;
    const bool reached = sqrDistance(waypointPath_.NextWaypoint(), agent_.position()) < sqrDistanceWaypointSeek_;
    // `MoveNext` comes before the waypoint is read below, so the step that reaches one point
    // already steers for the next.
    if (reached && !waypointPath_.MoveNext()) return kZero;

    const Vector3& waypoint = waypointPath_.NextWaypoint();
    // Only the last waypoint is braked for; those before it are passed at full speed.
    return waypointPath_.IsLast() ? Steering::Arrive(agent_, waypoint, DecelerationType::Normal)
                                  : Steering::Seek(agent_, waypoint);
}

// Writes the tag of every player, wiping the result of the search before. The agent lies within
// his own view too, so readers of the tags have to leave him out.
void SteeringBehivor::tagNeighbours() const {
    const Vector3 position = agent_.position();
    for (const auto& player : PlayerBase::GetAllPlayer())
        player->steering().tagged = sqrDistance(player->position(), position) < sqrViewDistance_;
}

}  // namespace Tarvik
