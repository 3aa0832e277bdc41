/// The states that every other state ends in. They leave the task status as that state set it.
#pragma once

#include <string_view>

#include "behaviour/states/player_state.h"

namespace Tarvik {

/// Stands still and watches the ball.
class Wait final : public FieldPlayerState<Wait> {
public:
    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "Wait"; }
};

/// The goalkeeper stands still and watches the ball.
class WaitBy final : public GoalKeeperState<WaitBy> {
public:
    void Enter(GoalKeeper& keeper) override;
    void Execute(GoalKeeper& keeper) override;
    std::string_view Name() const override { return "WaitBy"; }
};

}  // namespace Tarvik
