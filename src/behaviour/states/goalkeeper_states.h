/// The goalkeeper's own states.
#pragma once

#include <string_view>

#include "behaviour/states/player_state.h"

namespace Tarvik {

/// Walks to his home region. He reports success while he is inside it, and stays in this state.
class ReturnHome final : public GoalKeeperState<ReturnHome> {
public:
    void Enter(GoalKeeper& keeper) override;
    void Execute(GoalKeeper& keeper) override;
    void Exit(GoalKeeper& keeper) override;
    std::string_view Name() const override { return "ReturnHome"; }
};

/// Stands between goal and ball. Fails once the ball is near enough to go for, and the caller decides what follows.
class TendGoal final : public GoalKeeperState<TendGoal> {
public:
    void Enter(GoalKeeper& keeper) override;
    void Execute(GoalKeeper& keeper) override;
    void Exit(GoalKeeper& keeper) override;
    std::string_view Name() const override { return "TendGoal"; }
};

/// Goes for the ball. Gives up when his team has it, or when he is far from goal and somebody is nearer to it.
class InterceptBall final : public GoalKeeperState<InterceptBall> {
public:
    void Enter(GoalKeeper& keeper) override;
    void Execute(GoalKeeper& keeper) override;
    void Exit(GoalKeeper& keeper) override;
    std::string_view Name() const override { return "InterceptBall"; }
};

/// Fetches the ball, carries it to the centre spot and goes home. Writes no task status.
class PickBall final : public GoalKeeperState<PickBall> {
public:
    void Enter(GoalKeeper& keeper) override;
    void Execute(GoalKeeper& keeper) override;
    void Exit(GoalKeeper& keeper) override;
    std::string_view Name() const override { return "PickBall"; }

private:
    void pickUp(GoalKeeper& keeper);

    float turningAngle_ = 0.0f;  // degrees still to turn
    bool hasBall_ = false;
};

/// Holds the ball while everybody heads home, turns to the field, and passes.
class PutBallBackInPlay final : public GoalKeeperState<PutBallBackInPlay> {
public:
    Ref<PlayerBase> forcedTargetReceiver;  // null leaves the choice to him

    void Enter(GoalKeeper& keeper) override;
    void Execute(GoalKeeper& keeper) override;
    void Exit(GoalKeeper& keeper) override;
    std::string_view Name() const override { return "PutBallBackInPlay"; }

private:
    void playBall(GoalKeeper& keeper) const;
};

}  // namespace Tarvik
