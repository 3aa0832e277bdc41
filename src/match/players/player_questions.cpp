// What states and trees ask a player about the match around him.

#include <cmath>

#include "behaviour/steering/steering_behivor.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_base.h"
#include "match/pitch/soccer_param.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"
#include "match/players/perception.h"
#include "match/teams/team_base.h"

namespace Tarvik {
namespace {

/// How far ahead the ball must lie to be right in front.
constexpr float kRightInFront = 0.95f;

Vector3 toBall(const PlayerBase& player) {
    return player.Ball().position() - player.position();
}
// Squared to spare the root, so the limits it is compared with must be squares too: a ball 3 away
// gives 9.
float sqrBallDistance(const PlayerBase& player) {
    return sqrLength(toBall(player));
}

}  // namespace

bool PlayerBase::BallWithinKickingRange() const {
    return sqrBallDistance(*this) < property_.sqrKickingDistance;
}
bool PlayerBase::BallWithinReceivingRange() const {
    return sqrBallDistance(*this) < SoccerParam::SqrBallWithinReceivingRange;
}
bool PlayerBase::PlayerWithinReceivingRange() const {
    return AtTarget(SoccerParam::SqrBallWithinReceivingRange);
}
bool PlayerBase::BallWithinRangeForIntercept() const {
    return sqrBallDistance(*this) <= SoccerParam::SqrGoalKeeperInterceptRange;
}
bool PlayerBase::BallWithinKeeperRange() const {
    return sqrBallDistance(*this) < SoccerParam::SqrKeeperInBallRange;
}
// `tolerance` is added to the squared limit, so it is not a distance: with a squared limit of 4, a
// tolerance of 5 widens the reach from 2 to 3.
bool PlayerBase::BallWithinDribblingRange(float tolerance) const {
    return sqrBallDistance(*this) < SoccerParam::SqrPlayerDribblingDistance + tolerance;
}

bool PlayerBase::AtTarget() const {
    return AtTarget(steering().target);
}
bool PlayerBase::AtTarget(Vector3 target) const {
    return AtTarget(target, SoccerParam::SqrPlayerInTargetRange);
}
// A lone float is a squared distance to the steering target, while a lone vector is a target
// tested with the default range. The overloads all end in the one that takes both.
bool PlayerBase::AtTarget(float sqrDist) const {
    return AtTarget(steering().target, sqrDist);
}
bool PlayerBase::AtTarget(Vector3 target, float sqrDist) const {
    return sqrDistance(position(), target) <= sqrDist;
}

Vector3 PlayerBase::attackedGoal() const {
    return team().opponentGoal().groundCenter();
}
bool PlayerBase::WithinGoalRange(float dist) const {
    return sqrDistance(position(), attackedGoal()) < square(dist);
}
// Only x counts, so a player on the goal line out by the corner is at 0, where `WithinGoalRange`
// still measures the way across.
float PlayerBase::DistanceToOpponentGoal() const {
    return std::abs(position().x - attackedGoal().x);
}
float PlayerBase::DistanceToHomeGoal() const {
    return std::abs(position().x - team().homeGoal().groundCenter().x);
}

// Only the sign matters, so nothing is normalised. A point level with him gives 0 and is not in
// front.
bool PlayerBase::InFrontOf(Vector3 point) const {
    return dot(Forward(), point - position()) > 0;
}
bool PlayerBase::InFrontOfGoal(float cosineOfHalfAngle) const {
    return IsAheadOfTarget(attackedGoal(), cosineOfHalfAngle);
}
// The bound is a cosine, not an angle: 0.5 accepts targets up to 60 degrees off his heading.
bool PlayerBase::IsAheadOfTarget(Vector3 target, float cosine) const {
    return dot(normalized(target - position()), Forward()) >= cosine;
}
bool PlayerBase::BallInFrontOf() const {
    return InFrontOf(Ball().position());
}
// The offset is not normalised, so the product is a distance along his heading, not a cosine: a
// ball 1 ahead and 2 to the side passes, one 0.9 straight ahead does not.
bool PlayerBase::BallInRightFrontOf() const {
    return dot(toBall(*this), Forward()) > kRightInFront;
}
bool PlayerBase::BallWithinDribblingRate() const {
    return IsAheadOfTarget(Ball().position(), SoccerParam::CosineOfMaxHalfDribblingAngle);
}
bool PlayerBase::BallWithinKickingRate() const {
    return IsAheadOfTarget(Ball().position(), SoccerParam::CosineOfMaxHalfKickingAngle);
}

// Without a controller the answer is false, and the strict comparison keeps the controller from
// being ahead of himself.
bool PlayerBase::IsAheadOfAttacker() const {
    const PlayerBase* attacker = team().controller();
    return attacker && DistanceToOpponentGoal() < attacker->DistanceToOpponentGoal();
}

Vector3 PlayerBase::Ahead() const {
    return position() + Forward() * property_.kickingDistance;
}
Vector3 PlayerBase::HalfAhead() const {
    return position() + Forward() * (property_.kickingDistance / 2);
}

// One float is a plain distance and is squared here; with two floats the second must already be
// squared. A reach of 5 is passed as 5 here and as 25 there.
bool PlayerBase::OpponentInView(float dist) const {
    return Perception(*this, square(dist)).seesOpponent();
}
bool PlayerBase::OpponentInView(float halfCosine, float sqrDist) const {
    return Perception(*this, halfCosine, sqrDist).seesOpponent();
}
bool PlayerBase::OpponentInView(const PlayerBase& opponent, float halfCosine, float sqrDist) const {
    return Perception(*this, halfCosine, sqrDist).sees(opponent.position());
}
// A half cosine of 0 stands for 90 degrees to either side, the whole half before him.
bool PlayerBase::OpponentInFront(const PlayerBase& opponent, float sqrDist) const {
    return OpponentInView(opponent, 0, sqrDist);
}
std::int32_t PlayerBase::OpponentsInView() const {
    return OpponentsInView(property_.comfortZone);
}
std::int32_t PlayerBase::OpponentsInView(float dist) const {
    return Perception(*this, square(dist)).countOpponents();
}
std::int32_t PlayerBase::OpponentsInView(float halfCosine, float sqrDist) const {
    return Perception(*this, halfCosine, sqrDist).countOpponents();
}
bool PlayerBase::PassingInView(float halfCosine, float sqrDist) const {
    return Perception(*this, halfCosine, sqrDist).sees(Ball().passingTarget());
}

bool PlayerBase::ControllerInView(float halfCosine, float sqrDist) const {
    const PlayerBase* controller = team().InControl() ? team().opponent().controller() : nullptr;
    return controller && OpponentInView(*controller, halfCosine, sqrDist);
}

bool PlayerBase::IsThreatened() const {
    return OpponentInView(0, SoccerParam::SqrPlayerComfortZone);
}

bool PlayerBase::IsControllingPlayer() const {
    return team().controller() == this;
}
bool PlayerBase::IsTeammateControlling() const {
    return IsTeamControlling() && !IsControllingPlayer();
}
bool PlayerBase::IsTeamControlling() const {
    return team().InControl();
}
bool PlayerBase::IsKickOffPlayer() const {
    return Pitch().GetKickOffPlayer() == this;
}
bool PlayerBase::IsClosestTeamMemberToBall() const {
    return team().closer() == this;
}
// The first test covers his own team, as the distance is compared just with the other team's best.
// On a tie a player of each team can get true.
bool PlayerBase::IsClosestPlayerOnPitchToBall() const {
    return IsClosestTeamMemberToBall() && sqrDistanceToBall <= team().opponent().sqrClosestDistanceToBall();
}
bool PlayerBase::IsBallPicker() const {
    return Pitch().ballPicker() == this;
}
bool PlayerBase::HasBall() const {
    return Pitch().ballGoalKeeper == this;
}

bool PlayerBase::InRegion(std::int32_t regionId) const {
    const RegionModifier extent = IsGoalKeeper() ? RegionModifier::Normal : RegionModifier::Halfsize;
    return Pitch().GetRegion(regionId).Inside(position(), extent);
}

// The attacking third, measured along x alone: on an area 90 long, less than 30 from the goal.
bool PlayerBase::InHotRegion() const {
    return DistanceToOpponentGoal() < Pitch().playingArea().length() / 3;
}
bool PlayerBase::InExit() const {
    return AtTarget(team().exitAccess);
}
// A substitute has to reach `exitAccess` and the others their home region, so `IsSubstitude` must
// be up to date when this is asked.
bool PlayerBase::InEnter() const {
    return IsSubstitude ? InExit() : InHomeRegion();
}

}  // namespace Tarvik
