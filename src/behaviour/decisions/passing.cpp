/*
 * Chooses a receiver, predicts where he will be and turns the way there into a kick. There are two
 * families: one returns a kick velocity worked out from the flight time, the other a direction
 * with a separate power from tuned curves. Both share the scoring of team mates and the lead for
 * long passes. The shot helper stands apart and bends the player's input toward the goal.
 */
#include "behaviour/decisions/passing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "behaviour/geometry/my_math.h"
#include "engine/physics/physics.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_base.h"
#include "match/players/player_base.h"
#include "match/teams/team_base.h"

namespace Tarvik::AIFunctions {
namespace {

/// What a ball on the ground loses of its speed each second. The ball's physics material must agree.
constexpr float kGroundDeceleration = 7.0f;

/// Added to the goalkeeper's score as a receiver, where the lowest score wins.
constexpr float kGoalKeeperPenalty = 0.7f;

struct Aim {
    PlayerBase* receiver;
    Vector3 point;
};

// The flight time is taken to where the receiver stands now and is not refined for the point he
// will have reached.
Aim aimAt(PlayerBase& receiver, const Vector3& from) {
    return {&receiver, receiver.FuturePosition(GetPassDuration(from, receiver.position()))};
}

/// Low for a point that the passer faces, at about the distance his power suits.
float passScore(const PlayerBase& passer, const Vector3& from, const Vector3& point, float inputPower) {
    constexpr float kHopelessMiss = 70.0f;
    constexpr float kMissExponent = 0.8f;
    constexpr float kMissWeight = 0.8f;

    // The point at which a pass of this power straight ahead is taken to arrive.
    const Vector3 facedPoint = from + passer.Forward() * inputPower;
    const float miss = MyMath::NormalizedClamp(distance(point, facedPoint), 0.0f, kHopelessMiss);
    const float turn = angleBetween(point - from, passer.Forward()) * kDegreesToRadians;
    // The miss adds at most 0.8, as much as a turn of about 46 degrees, so direction can outweigh
    // distance.
    return std::pow(miss, kMissExponent) * kMissWeight + turn;
}

Aim bestAim(PlayerBase& passer, const Vector3& from, float inputPower, float goalKeeperPenalty) {
    // Starting with the passer himself keeps the receiver non-null when he has no team mates,
    // since callers dereference it.
    Aim best{&passer, from};
    float bestScore = std::numeric_limits<float>::max();
    for (const auto& mate : passer.team().memebers()) {
        if (mate == &passer) continue;
        const Aim aim = aimAt(*mate, from);
        const float score =
            passScore(passer, from, aim.point, inputPower) + (mate->IsGoalKeeper() ? goalKeeperPenalty : 0.0f);
        // On equal scores the earlier member stays.
        if (score >= bestScore) continue;
        bestScore = score;
        best = aim;
    }
    return best;
}

/// A long pass is played into the space ahead of its receiver.
Vector3 withLead(const PlayerBase& passer, FunctionType passType, const Vector3& from, Vector3 point) {
    constexpr float kLeadShare = 0.2f;  // of the pass's length
    // The attacked goal lies at -GetSide(), so subtracting moves the point toward it: a pass of 30
    // leads by 6.
    if (passType == FunctionType::LongPass)
        point.x = passer.Pitch().ClampInnerH(point.x - kLeadShare * distance(point, from) * passer.team().GetSide());
    return point;
}

/// How much of `inputPower` the distance calls for, from 0 to 1.
float reachOf(const Vector3& vector, float inputPower) {
    // A power of 20 and a distance of 10 give 0.5. The test avoids an empty range when there is no
    // power.
    return inputPower > 0.0f ? MyMath::NormalizedClamp(length(vector), 0.0f, inputPower) : 0.0f;
}

/// The upward part of an aimed kick's direction. A long high pass flies flatter.
float liftOf(FunctionType passType, float reach) {
    constexpr float kGroundLift = 0.11f;
    constexpr float kSteepestLift = 0.45f;
    constexpr float kFlattening = 0.15f;
    // The lift of a high pass falls from 0.45 at no reach to 0.30 at full reach.
    return passType == FunctionType::HighPass ? kSteepestLift - kFlattening * reach : kGroundLift;
}

}  // namespace

Vector3 GetAutoPass(FunctionType passType, const Vector3& vector, float passDuration, float inputPower) {
    constexpr float kHighPassDip = 0.15f;  // off the upward speed, so that the ball lands a little early

    const Vector3 direction = normalized(vector);
    // The average speed that covers the distance in the given time. The extra below makes up for
    // what acts on the ball meanwhile.
    const Vector3 mean = direction * (length(vector) / passDuration);
    // A high ball needs half of gravity times the duration upward to be back down in time. A
    // ground ball loses 7 per second, so 20 units in 2 seconds need 10 + 7 = 17 at the start.
    const Vector3 extra = passType == FunctionType::HighPass
                              ? kUp * (0.5f * Physics::kGravity * passDuration - kHighPassDip)
                              : direction * (0.5f * kGroundDeceleration * passDuration);
    // Where the cap bites, the ball is slower than the duration calls for.
    return MyMath::ClampMagnitude(mean + extra, inputPower);
}

Vector3 GetPass(const PlayerBase& player, FunctionType passType, float inputPower, const Vector3& forcedPassTarget) {
    const Vector3 vector = forcedPassTarget - player.Ball().groundPosition();
    return GetAutoPass(passType, vector, GetPassDuration(vector), inputPower);
}

Pass GetPass(PlayerBase& player, FunctionType passType, float inputPower, PlayerBase* forcedTargetPlayer,
             const Vector3& passOffset) {
    const Vector3 from = player.Ball().groundPosition();
    const Aim aim =
        forcedTargetPlayer ? aimAt(*forcedTargetPlayer, from) : bestAim(player, from, inputPower, kGoalKeeperPenalty);
    // The offset comes before the lead, so it also changes the length from which the lead is
    // taken.
    const Vector3 passTarget = withLead(player, passType, from, aim.point + passOffset);
    return {GetPass(player, passType, inputPower, passTarget), *aim.receiver, passTarget};
}

AimedKick GetAutoPass(FunctionType passType, const Vector3& vector, float inputPower) {
    constexpr float kReachExponent = 1.4f;
    constexpr float kHighGain = 1.15f;
    constexpr float kGroundGain = 1.8f;

    const float reach = reachOf(vector, inputPower);
    const float gain = passType == FunctionType::HighPass ? kHighGain : kGroundGain;
    // A ground pass at reach 0.5 gets 1.8 * 0.5^1.4, about 0.68 of the power. The clamp gives full
    // power from a reach of about 0.66 on the ground and 0.9 in the air.
    return {normalized(normalized(vector) + kUp * liftOf(passType, reach)),
            clamp01(gain * std::pow(reach, kReachExponent)) * inputPower};
}

AimedKick GetAutoPass3(FunctionType passType, const Vector3& vector, float inputPower) {
    AimedKick kick = GetAutoPass(passType, vector, inputPower);
    // Only the power of a high pass is replaced; its direction stays. The test on the power also
    // guards the division below.
    if (passType == FunctionType::HighPass && inputPower > 0.0f) {
        const float rise = 0.5f * Physics::kGravity * GetPassDuration(vector);
        kick.power = std::min(rise / (inputPower * liftOf(passType, reachOf(vector, inputPower))), inputPower);
    }
    return kick;
}

AimedPass GetPass(PlayerBase& player, FunctionType passType, float inputPower, PlayerBase* forcedTargetPlayer) {
    const Vector3 from = player.Ball().groundPosition();
    // Unlike the other family, this one gives the goalkeeper no penalty.
    const Aim aim = forcedTargetPlayer ? aimAt(*forcedTargetPlayer, from) : bestAim(player, from, inputPower, 0.0f);
    return {GetAutoPass(passType, withLead(player, passType, from, aim.point) - from, inputPower), *aim.receiver};
}

Vector3 GetShotDirection(const PlayerBase& player, const Vector3& inputDirection, float autoDirectionBias) {
    constexpr float kWindUp = 0.12f;           // seconds
    constexpr float kWidestAim = 3.7f * 0.9f;  // just inside the post
    constexpr float kFullSwerve = 90.0f;       // degrees off the goal at which the aim is widest
    constexpr float kSwerveExponent = 0.7f;

    const float side = player.team().GetSide();
    const Vector3 from = player.FuturePosition(kWindUp);
    Vector3 aim{-side * player.Pitch().pitchHalfWidth(), 0.0f, 0.0f};
    // Measured against the middle of the goal, so it must come before `aim.z` is set.
    const float swerve = std::clamp(signedAngle(inputDirection, aim - from, kUp) / kFullSwerve, -1.0f, 1.0f);
    // The power takes the absolute value, since a negative base with a fractional exponent gives
    // no number, and the sign is put back after. An input 45 degrees off aims about 2.05 from the
    // middle. The side mirrors the result for the team that attacks the other way.
    aim.z = std::pow(std::abs(swerve), kSwerveExponent) * signOf(swerve) * kWidestAim * side;
    return interpolate(inputDirection, normalized(aim - from), autoDirectionBias);
}

}  // namespace Tarvik::AIFunctions
