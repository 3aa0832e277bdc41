/*
 * Runs a goalkeeper's update and works out the points he guards and plays from. Each update lets
 * the state machine act first, then turns the steering force into movement, then settles his
 * heading and state label. Initialize has to come first, since it sets the states and the put-back
 * distance.
 */
#include "match/players/goal_keeper.h"

#include <utility>

#include "behaviour/geometry/my_math.h"
#include "behaviour/states/global_states.h"
#include "behaviour/steering/steering_behivor.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_base.h"
#include "match/pitch/soccer_param.h"
#include "match/teams/team_base.h"

namespace Tarvik {

void GoalKeeper::Initialize(TeamBase& homeTeam, std::int32_t homeRegion, std::int32_t playerNo,
                            State<GoalKeeper>& startState, Vector3 heading, const PlayerProperty& prop,
                            PlayerInfo playerInfo, std::int32_t roleIndex) {
    PlayerBase::Initialize(homeTeam, homeRegion, playerNo, heading, prop, std::move(playerInfo), roleIndex);
    stateMachine_.currentState = stateMachine_.previousState = &startState;
    stateMachine_.globalState = &GlobalKeeperState::sharedInstance();
    // The state pointers were assigned directly, so Enter has to be called by hand, and only after
    // the base Initialize has given him his team and steering.
    startState.Enter(*this);
    putbackDistance_ = SoccerParam::GoalKeeperInterceptRange + 1;
}

void GoalKeeper::UpdateMine() {
    stateMachine_.Update();

    const Vector3 force = steering().Calculate();
    advance(force);
    if (!MyMath::Zero(SqrSpeed())) SetForward(normalized(velocity));
    if (MyMath::SqrZero(sqrLength(force))) {
        velocity *= kCoasting;
        // Scaling alone would only creep towards zero, so at stillVelocity or below he is stopped
        // outright.
        if (SqrSpeed() <= square(stillVelocity)) velocity = kZero;
    }
    // Comes after the turn along his velocity and overrides it, so he can move one way while
    // watching the ball.
    if (!Pitch().goalKeeperHasBall && !team().shouldBeRunning) LookAt(Ball().groundPosition());
    UpdateState(stateMachine_.currentState->Name());
}

Vector3 GoalKeeper::putbackPoint() const {
    // Not kept from his creation: the goal has not measured itself by then.
    const Goal& goal = team().homeGoal();
    return goal.groundCenter() + goal.forward() * putbackDistance_;
}

Vector3 GoalKeeper::GetRearInterposeTarget() const {
    const Region& area = Pitch().playingArea();
    // With a pitch height of 40 and a goal width of 5, a ball at z 10 shifts the point by 10 * 2 *
    // 5 / 40 = 2.5.
    const float across = area.center().z + Ball().position().z * 2 * SoccerParam::kGoalWidth / area.height();
    return {team().homeGoal().groundCenter().x, Pitch().playerBalanceHeight, across};
}

bool GoalKeeper::TooFarFromGoalMouth() const {
    return sqrDistance(position(), GetRearInterposeTarget()) > SoccerParam::SqrGoalKeeperInterceptRange;
}

}  // namespace Tarvik
