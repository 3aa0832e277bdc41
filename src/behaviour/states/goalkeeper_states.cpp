/*
 * Moves the goalkeeper between his home, the line from goal to ball, and the ball itself, and lets
 * him bring the ball back into play. Most of the work is steering: Enter or Execute switches a
 * behaviour on, Execute keeps its target fresh, and Exit switches it off. The two states that
 * carry the ball also mark it as held on the pitch, and their Exit undoes this however they end.
 */
#include "behaviour/states/goalkeeper_states.h"

#include "behaviour/decisions/passing.h"
#include "behaviour/decisions/possession.h"
#include "behaviour/geometry/my_math.h"
#include "behaviour/states/moves.h"
#include "behaviour/steering/steering_behivor.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_base.h"
#include "match/pitch/soccer_param.h"
#include "match/players/goal_keeper.h"
#include "match/teams/team_base.h"

namespace Tarvik {
namespace {

// The flag and the pointer belong together: letGoOfBall clears both, so a change to one needs the
// other.
void markBallHeld(GoalKeeper& keeper) {
    keeper.Pitch().goalKeeperHasBall = true;
    keeper.Pitch().ballGoalKeeper = &keeper;
}

/// An order may call the goalkeeper away while he carries the ball, and it must not stay glued to him.
void letGoOfBall(GoalKeeper& keeper) {
    keeper.Ball().UnstickToPlayer(keeper);
    keeper.Pitch().goalKeeperHasBall = false;
    keeper.Pitch().ballGoalKeeper = nullptr;
}

}  // namespace

void ReturnHome::Enter(GoalKeeper& keeper) {
    keeper.TaskRunning();
    keeper.steering().ArriveOn();
}

void ReturnHome::Execute(GoalKeeper& keeper) {
    if (keeper.InHomeRegion()) return keeper.TaskSuccessed();
    // The centre is read anew each step, so he follows if his home region is changed on the way.
    keeper.steering().target = keeper.HomeRegion().center();
    keeper.TaskRunning();
}

void ReturnHome::Exit(GoalKeeper& keeper) {
    keeper.steering().ArriveOff();
}

void TendGoal::Enter(GoalKeeper& keeper) {
    keeper.steering().InterposeOn(SoccerParam::GoalKeeperTendingDistance);
    keeper.steering().target = keeper.GetRearInterposeTarget();
    keeper.TaskRunning();
}

void TendGoal::Execute(GoalKeeper& keeper) {
    keeper.steering().target = keeper.GetRearInterposeTarget();
    // Possession is tested before range, so a ball he already has counts as success and not as one
    // to go for.
    if (AIFunctions::HasPossession(keeper)) return succeed(keeper);
    if (keeper.BallWithinRangeForIntercept()) return fail(keeper);
    keeper.TaskRunning();
}

void TendGoal::Exit(GoalKeeper& keeper) {
    keeper.steering().InterposeOff();
}

void InterceptBall::Enter(GoalKeeper& keeper) {
    keeper.steering().PursuitOn();
    keeper.TaskRunning();
}

void InterceptBall::Execute(GoalKeeper& keeper) {
    // Being far out is not enough to stop him: he goes on as long as he is the closest player to
    // the ball.
    const bool strayed = keeper.TooFarFromGoalMouth() && !keeper.IsClosestPlayerOnPitchToBall();
    if (strayed || keeper.team().InControl()) return fail(keeper);
    if (AIFunctions::HasPossession(keeper)) return succeed(keeper);
    keeper.TaskRunning();
}

void InterceptBall::Exit(GoalKeeper& keeper) {
    keeper.steering().PursuitOff();
}

void PickBall::Enter(GoalKeeper& keeper) {
    keeper.steering().SeekOn();
    hasBall_ = false;
    markBallHeld(keeper);
}

void PickBall::Execute(GoalKeeper& keeper) {
    SteeringBehivor& steering = keeper.steering();
    if (!keeper.BallWithinKeeperRange()) {
        steering.target = keeper.Ball().groundPosition();
        return;
    }
    steering.SeekOff();
    // This happens once, and it replaces the ball's position in the steering target with the
    // centre spot. The turn and the walk below rely on that.
    if (!hasBall_) pickUp(keeper);
    Moves::turnThrough(keeper, turningAngle_);
    if (!MyMath::Zero(turningAngle_)) return;

    // A negative dot product means that the spot lies behind him. Facing (0, 0, 1) with the way
    // (0, 0, -3) gives -3, so he plans a half turn and walks only when it is done.
    if (const Vector3 way = steering.target - keeper.position(); dot(way, keeper.Forward()) < 0.0f) {
        turningAngle_ = signedAngle(keeper.Forward(), way, kUp);
        return;
    }
    steering.ArriveOn();
    if (!keeper.AtTarget()) return;
    keeper.Ball().UnstickToPlayer();
    keeper.Ball().Trap();
    keeper.stateMachine().ChangeState(ReturnHome::sharedInstance());
}

void PickBall::Exit(GoalKeeper& keeper) {
    keeper.steering().SeekOff();
    keeper.steering().ArriveOff();
    letGoOfBall(keeper);
}

void PickBall::pickUp(GoalKeeper& keeper) {
    keeper.team().setController(keeper);
    keeper.Ball().StickToPlayer(keeper);
    keeper.steering().target = keeper.Pitch().ballOrigin();
    hasBall_ = true;
}

void PutBallBackInPlay::Enter(GoalKeeper& keeper) {
    keeper.TaskRunning();
    TeamBase& team = keeper.team();
    team.setController(keeper);
    team.opponent().ReturnAllFieldPlayersToHome();
    team.ReturnAllFieldPlayersToHome();
    keeper.Ball().StickToPlayer(keeper);
    keeper.steering().target = keeper.putbackPoint();
    markBallHeld(keeper);
}

void PutBallBackInPlay::Execute(GoalKeeper& keeper) {
    const TeamBase& team = keeper.team();
    // He turns only while he looks towards his own goal line. Once the dot product reaches 0, as
    // when he faces sideways, the turn is skipped and he may play the ball.
    const bool facesOwnGoal = dot(team.homeGoal().forward(), keeper.Forward()) < 0.0f;
    if (facesOwnGoal && keeper.RotateForwardToFacePosition(keeper.attackedGoal()) != 0.0f) return;

    keeper.steering().ArriveOff();
    if (!keeper.ReadyForNextAction()) return;
    // The ball has to come off him before playBall kicks it.
    keeper.Ball().UnstickToPlayer(keeper);
    playBall(keeper);
    succeed(keeper);
}

void PutBallBackInPlay::Exit(GoalKeeper& keeper) {
    // The pass leaves the pitch's two marks set, so they are cleared here.
    letGoOfBall(keeper);
}

void PutBallBackInPlay::playBall(GoalKeeper& keeper) const {
    FunctionType passType = FunctionType::None;
    PlayerBase* receiver = Moves::chooseReceiver(keeper, forcedTargetReceiver.get(), passType);
    const auto pass = AIFunctions::GetPass(keeper, passType, keeper.property().maxPassingForce, receiver, kZero);

    keeper.Ball().Kick(pass.velocity);
    keeper.AddCDTime(passType);
    // The team's records follow the player whom the computed pass names, not the receiver that was
    // put into it.
    keeper.team().setController(pass.targetPlayer);
    keeper.team().setReceiver(pass.targetPlayer);
    keeper.Ball().PassBall(pass.passTarget);
    Moves::alertReceiverTree(pass.targetPlayer);
}

}  // namespace Tarvik
