// A team's judgement of passes and of where a supporting player should stand.

#include <algorithm>
#include <cmath>
#include <limits>

#include "behaviour/geometry/my_math.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/message_dispatcher.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_base.h"
#include "match/pitch/soccer_param.h"
#include "match/players/field_player.h"
#include "match/teams/soccer_team.h"
#include "match/teams/support_spot_calculator.h"

namespace Tarvik {
namespace {

constexpr float kChanceOfAsking = 0.1f;
/// The share of the ground he could cover during a pass that a receiver is asked to run.
constexpr float kReceiverReach = 0.3f;

// Only x counts, so a player out wide is as near as a central one: with the goal at x = 50, the
// points (30, 0, 0) and (30, 0, 20) are both 20 away.
float distanceToGoalLine(const TeamBase& team, Vector3 point) {
    return std::abs(point.x - team.opponentGoal().groundCenter().x);
}

}  // namespace

Vector3 SoccerTeam::GetSupportSpot() {
    return supportSpots_->GetBestSupportingSpot();
}

// Null when there is no attacker but the controlling one. Squared distances are enough for
// comparing, and on a tie the earlier member stays.
PlayerBase* SoccerTeam::DetermineBestSupportingAttacker() {
    PlayerBase* best = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& player : players_) {
        if (player->role() != PlayerRole::Attacker || player->IsControllingPlayer()) continue;
        const float sqrDist = sqrDistance(player->position(), GetSupportSpot());
        if (sqrDist >= nearest) continue;
        nearest = sqrDist;
        best = player.get();
    }
    return best;
}

// The random draw comes before the walk over the opponents, so that walk is made only for calls
// that pass the draw.
void SoccerTeam::RequestPass(FieldPlayer& requester) const {
    if (MyMath::RandFloat() > kChanceOfAsking) return;
    const PlayerBase* passer = controller();
    if (!passer) return;
    if (!IsPassSafeFromAllOpponents(passer->position(), requester.position(), &requester, SoccerParam::MaxPassingForce))
        return;
    MessageDispatcher::sharedInstance().DispatchMessage(0, requester.id(), passer->id(), SoccerMessage::PassToMe,
                                                        Ref<FieldPlayer>(&requester));
}

// The lane to the chosen teammate is not judged here; GetBestPassToReceiver does that. When nobody
// is unmarked, the receiver is null and passTarget keeps its old value.
bool SoccerTeam::FindPass(const PlayerBase& passer, PlayerBase*& receiver, Vector3& passTarget, float /*power*/,
                          float /*minPassingDistance*/) const {
    receiver = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& player : onPitch_) {
        if (player.get() == &passer || player->OpponentInView(SoccerParam::PlayerComfortZone)) continue;
        const float toGoal = distanceToGoalLine(*this, player->position());
        if (toGoal >= nearest) continue;
        nearest = toGoal;
        receiver = player.get();
        passTarget = player->position();
    }
    return receiver != nullptr;
}

// Weighs the receiver's own place and the two points where lines from the ball touch the circle he
// can reach, and keeps the unthreatened one nearest to the goal line. passTarget is written only
// when one is found.
bool SoccerTeam::GetBestPassToReceiver(const PlayerBase& /*passer*/, const PlayerBase& receiver, Vector3& passTarget,
                                       float power) const {
    const SoccerBall& ball = *pitch().ball;
    const Vector3 standing = receiver.position();
    const float time = ball.TimeToCoverDistance(ball.position(), standing, power);
    // A negative time is taken to mean that the ball cannot get there with this power.
    if (time < 0) return false;

    // With the ball inside his reach there are no tangents, and his own position is the only candidate.
    Vector3 first = standing, second = standing;
    // For a pass of 2 seconds and a top speed of 5 the radius is 2 * 5 * 0.3 = 3. The result can
    // be ignored because both points already hold his position.
    GetTangentPoints(standing, time * receiver.maxSpeed() * kReceiverReach, ball.position(), first, second);

    bool found = false;
    float nearest = std::numeric_limits<float>::max();
    for (const Vector3& candidate : {first, standing, second}) {
        const float toGoal = distanceToGoalLine(*this, candidate);
        if (toGoal >= nearest || !pitch().InsideField(candidate)) continue;
        if (!IsPassSafeFromAllOpponents(ball.position(), candidate, &receiver, power)) continue;
        nearest = toGoal;
        passTarget = candidate;
        found = true;
    }
    return found;
}

bool SoccerTeam::GetTangentPoints(Vector3 center, float radius, Vector3 point, Vector3& first, Vector3& second) {
    const Vector3 toPoint{point.x - center.x, 0, point.z - center.z};
    const float sqrDist = sqrLength(toPoint);
    const float sqrRadius = radius * radius;
    // This also keeps out a zero distance, by which the next lines would divide.
    if (sqrDist <= sqrRadius) return false;

    // The tangent points lie either side of the line from the centre to the point. With radius 3
    // and the point 5 away, the middle of their chord is 9 / 25 of the way, 1.8 from the centre,
    // and half the chord is 3 * 4 / 5 = 2.4; 1.8 and 2.4 give back the radius of 3.
    const Vector3 chordMiddle = center + toPoint * (sqrRadius / sqrDist);
    const Vector3 halfChord = MyMath::Perp(toPoint) * (radius * std::sqrt(sqrDist - sqrRadius) / sqrDist);
    first = chordMiddle - halfChord;
    second = chordMiddle + halfChord;
    return true;
}

bool SoccerTeam::IsPassSafeFromAllOpponents(Vector3 from, Vector3 target, const PlayerBase* receiver,
                                            float passingForce) const {
    return std::ranges::all_of(opponent().memebers(), [&](const auto& rival) {
        return IsPassSafeFromOpponent(from, target, receiver, *rival, passingForce);
    });
}

// Works in a frame with its origin at the passer and x along the pass, so local.x is how far along
// the lane the opponent stands and local.z how far to its side.
bool SoccerTeam::IsPassSafeFromOpponent(Vector3 from, Vector3 target, const PlayerBase* receiver,
                                        const PlayerBase& opponent, float passingForce) const {
    const Vector3 local = MyMath::PointToLocalSpace(opponent.position(), from, target, kUp);
    if (local.x < 0) return true;

    // An opponent farther from the passer than the target is matters only if he can be at the
    // target first. If he is 4 from it and the receiver 3, the pass stands; equal distances spoil
    // it. Without a receiver there is nobody to beat.
    if (sqrDistance(from, target) < sqrDistance(opponent.position(), from))
        return !receiver || sqrDistance(opponent.position(), target) > sqrDistance(receiver->position(), target);

    const SoccerBall& ball = *pitch().ball;
    const float time = ball.TimeToCoverDistance({}, {local.x, 0, 0}, passingForce);
    // He must be unable to touch the ball as it draws level with him. If it takes 1 second to get
    // there, his speed is 5 and the two radii add up to 0.7, he has to stand at least 5.7 from the
    // lane.
    return std::abs(local.z) >= time * opponent.maxSpeed() + ball.boundingRadius() + opponent.boundingRadius();
}

// An opponent exactly on the circle does not count as within it.
bool SoccerTeam::IsOpponentWithinRadius(Vector3 position, float radius) const {
    return std::ranges::any_of(opponent().memebers(), [&](const auto& rival) {
        return sqrDistance(rival->position(), position) < radius * radius;
    });
}

}  // namespace Tarvik
