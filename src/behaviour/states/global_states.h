/// The players' global states, which turn telegrams into changes of state.
#pragma once

#include <string_view>

#include "behaviour/states/player_state.h"

namespace Tarvik {

template <class Player>
class GlobalPlayerState : public PlayerState<Player> {
public:
    void Enter(Player& /*player*/) override {}
    void Execute(Player& /*player*/) override {}
};

/// Obeys the orders meant for field players, and answers a team-mate who asks for the ball.
class GlobalFieldPlayerState final : public OneOf<GlobalFieldPlayerState, GlobalPlayerState<FieldPlayer>> {
public:
    std::string_view Name() const override { return "GlobalFieldPlayerState"; }
    bool OnMessage(FieldPlayer& player, const Telegram& telegram) override;
};

/// Obeys the orders meant for goalkeepers.
class GlobalKeeperState final : public OneOf<GlobalKeeperState, GlobalPlayerState<GoalKeeper>> {
public:
    std::string_view Name() const override { return "GlobalKeeperState"; }
    bool OnMessage(GoalKeeper& keeper, const Telegram& telegram) override;
};

}  // namespace Tarvik
