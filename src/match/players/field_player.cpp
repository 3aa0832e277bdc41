/*
 * Moves a field player and turns him to face the right way. Each update lets the state machine
 * decide first, then turns the steering force into movement, and last sets the facing from the
 * result. The queries at the end judge directions against his forward vector, so they depend on
 * that facing.
 */
#include "match/players/field_player.h"

#include <utility>

#include "behaviour/geometry/my_math.h"
#include "behaviour/states/global_states.h"
#include "behaviour/steering/steering_behivor.h"
#include "match/pitch/soccer_param.h"
#include "match/teams/team_base.h"

namespace Tarvik {
namespace {

/// Slower than this, his velocity says nothing about where he should face.
constexpr float kSqrTurningSpeed = 1e-6f;

}  // namespace

void FieldPlayer::Initialize(TeamBase& homeTeam, std::int32_t homeRegion, std::int32_t playerNo,
                             State<FieldPlayer>* startState, Vector3 heading, const PlayerProperty& prop,
                             PlayerInfo playerInfo, std::int32_t roleIndex) {
    PlayerBase::Initialize(homeTeam, homeRegion, playerNo, heading, prop, std::move(playerInfo), roleIndex);
    // Without a start state the machine is left as it is, which is why `UpdateMine` tests
    // `currentState` before asking its name.
    if (!startState) return;
    stateMachine_.currentState = stateMachine_.previousState = startState;
    stateMachine_.globalState = &GlobalFieldPlayerState::sharedInstance();
    startState->Enter(*this);
    // `turn` looks at auto-orientation first, so leaving it on would keep him from facing the ball
    // he tracks.
    if (trackingBall()) setAutoOrient(false);
}

void FieldPlayer::UpdateMine() {
    stateMachine_.Update();

    const Vector3 force = steering().Calculate();
    if (MyMath::SqrZero(sqrLength(force))) velocity *= kCoasting;
    advance(force);
    turn();
    // Read after the machine's update, which may have changed the state.
    if (stateMachine_.currentState) UpdateState(stateMachine_.currentState->Name());
}

// The first mode that applies wins: his own velocity, then a tracked target, then the ball.
void FieldPlayer::turn() {
    if (autoOrient()) {
        if (SqrSpeed() > kSqrTurningSpeed) RotateToVelocity(velocity);
    } else if (isTracking()) {
        RotateForwardToFacePosition(trackingTarget());
    } else if (trackingBall()) {
        TrackBall();
    }
}

// `sqrDist` is a squared distance, so a reach of 10 is passed as 100, and a rival exactly at that
// distance is left out.
PlayerBase* FieldPlayer::GetOpponentInView(float halfCosine, float sqrDist) const {
    PlayerBase* seen = nullptr;
    float nearest = sqrDist;
    for (const auto& rival : team().opponent().memebers()) {
        const Vector3 offset = rival->position() - position();
        if (sqrLength(offset) >= nearest) continue;
        nearest = sqrLength(offset);
        if (dot(normalized(offset), Forward()) > halfCosine) seen = rival.get();
    }
    return seen;
}

Vector3 FieldPlayer::LimitKickDirection(Vector3 direction) const {
    // Needs a direction of unit length, as the dot product is compared with a cosine. At 60
    // degrees the bound is 0.5, and a kick 45 degrees off, at about 0.71, is returned unchanged.
    if (dot(direction, Forward()) >= SoccerParam::CosineOfMaxHalfKickingAngle) return direction;
    const Vector3 ahead = Forward() * SoccerParam::SineOfMaxHalfKickingAngle;
    const Vector3 aside = Side() * SoccerParam::CosineOfMaxHalfKickingAngle;
    return dot(aside, direction) > 0 ? ahead + aside : ahead - aside;
}

}  // namespace Tarvik
