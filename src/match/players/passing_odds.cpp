/*
 * Scores passes by racing the opponents against the ball, and picks a receiver from the scores.
 * For each opponent, riskFrom compares his time to the pass line with the ball's time to the same
 * place; the risks are summed and taken from 1. The PlayerBase methods build one PassingOdds for
 * the passer and run it over his teammates, differing in whether the pass type is free, how far a
 * goalkeeper is marked down and how ties are settled.
 */
#include "match/players/passing_odds.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "match/teams/team_base.h"

namespace Tarvik {
namespace {

// How many seconds ahead each party is taken to be.
constexpr float kPasserLead = 0.12f;
constexpr float kOpponentLead = 0.2f;
constexpr float kReceiverLead = 0.5f;

/// A long pass is played into space by this share of its length.
constexpr float kLongPassLead = 0.2f;

// Places along the pass: 0 at the passer, 1 at the target.
constexpr float kThreatEnds = 1.2f;
constexpr float kOutOfReachFrom = 0.2f, kOutOfReachTo = 0.65f;  // a high ball
constexpr float kApex = 0.5f;

// The race to the ball's line, in seconds unless noted.
constexpr float kReactionDistance = 1;  // units
constexpr float kTurnTime = 0.25f;
constexpr float kKickTime = 0.7f;
constexpr float kBallTimePerUnit = 0.03f;
constexpr float kDropTime = 0.25f;
// An opponent who arrives together with the ball counts as half a risk; half a second earlier
// makes it 1, half a second later 0.
constexpr float kRiskOfDeadHeat = 0.5f;

constexpr float kHighPassRisk = 0.4f;

// A pass back to the goalkeeper is worth this much of any other.
constexpr float kKeeperWorth = 0.3f;
constexpr float kLenientKeeperWorth = 0.7f;

float discounted(float odds, const PlayerBase& receiver, float keeperWorth) {
    if (!receiver.IsGoalKeeper()) return odds;
    return odds >= 0 ? odds * keeperWorth : odds / keeperWorth;
}

bool aboutEqual(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    return std::abs(a - b) <= kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

struct Receiver {
    PlayerBase* player = nullptr;
    // The lowest possible odds let the first teammate take the place however badly he scores;
    // player stays null when there is no teammate.
    PassingOdds::Choice pass{FunctionType::ShortPass, std::numeric_limits<float>::lowest()};
    float sqrDistance = std::numeric_limits<float>::max();
};

/// The teammate whom `judge` gives the best odds; among equals, the nearest.
template <class Judge>
Receiver bestReceiver(const PlayerBase& passer, Judge judge) {
    Receiver best;
    for (const auto& mate : passer.team().memebers()) {
        if (mate == &passer) continue;
        const Receiver candidate{mate.get(), judge(*mate), sqrDistance(mate->position(), passer.position())};
        const bool equalButNearer = candidate.pass.odds == best.pass.odds && candidate.sqrDistance < best.sqrDistance;
        if (candidate.pass.odds > best.pass.odds || equalButNearer) best = candidate;
    }
    return best;
}

}  // namespace

// The start point is fixed here, so an instance serves one moment; it also keeps a reference to
// the passer, who must outlive it.
PassingOdds::PassingOdds(const PlayerBase& passer, float ballVelocityMultiplier)
    : passer_(passer), start_(passer.FuturePosition(kPasserLead)), ballVelocityMultiplier_(ballVelocityMultiplier) {}

float PassingOdds::GetPassingOdds(const PlayerBase& target, FunctionType passType) const {
    const float range = distance(target.position(), passer_.position());
    // Zero is not a ban: a high pass that is too short still ranks above ground passes with
    // negative odds.
    if (passType == FunctionType::HighPass && range < passer_.property().minPassDistance) return 0;

    Vector3 point = target.FuturePosition(kReceiverLead);
    if (passType == FunctionType::LongPass) point.x += range * passer_.team().GetSide() * kLongPassLead;
    return GetPassingOdds(point, passType);
}

float PassingOdds::GetPassingOdds(Vector3 point, FunctionType passType) const {
    const bool high = passType == FunctionType::HighPass;
    const Line3 lane(start_, point);
    float risk = 0;
    for (const auto& opponent : passer_.team().opponent().memebers()) risk += riskFrom(*opponent, lane, high);
    // Two opponents at 0.7 each bring a ground pass down to -0.4, while a high pass that nobody
    // threatens scores 0.6.
    return 1 - (high ? risk + kHighPassRisk : risk);
}

float PassingOdds::riskFrom(const PlayerBase& opponent, const Line3& lane, bool high) const {
    float along = 0;
    const float aside = lane.GetDistanceToPoint(opponent.FuturePosition(kOpponentLead), along);
    // Opponents behind the start can't interfere, but those up to a fifth of the length beyond the
    // target still can.
    if (along < 0 || along > kThreatEnds) return 0;
    if (high && along >= kOutOfReachFrom && along <= kOutOfReachTo) return 0;

    const Vector3 crossing = interpolate(lane.start(), lane.finish(), along);
    const bool mustTurn = dot(crossing - opponent.position(), opponent.Forward()) < 0;
    const float opponentTime = (aside + kReactionDistance) / opponent.sprintVelocity() + (mustTurn ? kTurnTime : 0);

    // The share along the lane counts twice, in the distance and as a factor. Halfway down a
    // 20-unit ground pass the flight is 0.03 * 10 * 0.5 = 0.15 s, or 0.85 s with the kick; at a
    // multiplier of 1, an opponent who needs 0.5 s is then a risk of 0.85.
    const float flight = kBallTimePerUnit * distance(crossing, lane.start()) * along;
    const float ballTime = (kKickTime + flight + (high && along > kApex ? kDropTime : 0)) / ballVelocityMultiplier_;
    return clamp01(ballTime - opponentTime + kRiskOfDeadHeat);
}

PassingOdds::Choice PassingOdds::bestPassTo(const PlayerBase& target) const {
    Choice best{FunctionType::ShortPass, GetPassingOdds(target, FunctionType::ShortPass)};
    for (const FunctionType type : {FunctionType::LongPass, FunctionType::HighPass})
        if (const float odds = GetPassingOdds(target, type); odds > best.odds) best = {type, odds};
    return best;
}

FunctionType PlayerBase::GetBestPassMethod(const PlayerBase& target) const {
    return PassingOdds(*this).bestPassTo(target).type;
}

// The pointer must not be null: it is written in every case, with ShortPass when there is no
// teammate.
PlayerBase* PlayerBase::GetBestReceiver(FunctionType* bestPassType) const {
    const PassingOdds passes(*this);
    const Receiver best = bestReceiver(*this, [&](const PlayerBase& mate) {
        const auto [type, odds] = passes.bestPassTo(mate);
        return PassingOdds::Choice{type, discounted(odds, mate, kKeeperWorth)};
    });
    *bestPassType = best.pass.type;
    return best.player;
}

// A goalkeeper is not marked down here.
PlayerBase* PlayerBase::GetBestReceiver(FunctionType forcedPassType) const {
    const PassingOdds passes(*this);
    const auto judge = [&](const PlayerBase& mate) {
        return PassingOdds::Choice{forcedPassType, passes.GetPassingOdds(mate, forcedPassType)};
    };
    return bestReceiver(*this, judge).player;
}

PlayerBase* PlayerBase::GetBestPass(FunctionType forcedPassType) const {
    const PassingOdds passes(*this);
    PlayerBase* best = nullptr;
    float bestOdds = 0;
    for (const auto& mate : team().memebers()) {
        if (mate == this) continue;
        const float odds = discounted(passes.GetPassingOdds(*mate, forcedPassType), *mate, kLenientKeeperWorth);
        Log::info(
            fmt::format("---->danger2 from [{}] to [{}] = {}", sceneObject().name(), mate->sceneObject().name(), odds));
        // Without the test for a missing best, negative odds could never beat the initial 0. Near
        // ties go to the teammate with fewer opponents in view.
        if (!best || odds > bestOdds ||
            (aboutEqual(odds, bestOdds) && mate->OpponentsInView() < best->OpponentsInView())) {
            best = mate.get();
            bestOdds = odds;
        }
    }
    return best;
}

}  // namespace Tarvik
