/// What all player states share.
///
/// A caller takes a state's `sharedInstance()`, writes its public fields, changes the player's state machine to it,
/// and reads the outcome from the player's task status. Each state exists once: a field keeps its last writer's
/// value, and players who are in one state together share whatever it reads after `Enter`.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "framework/prelude.h"
#include "match/entities/state_machine.h"

namespace Tarvik {

class FieldPlayer;
class GoalKeeper;
class PlayerBase;

template <class Player>
class PlayerState : public State<Player> {
public:
    /// Also runs after an `Enter` that ended the state at once.
    void Exit(Player& /*player*/) override {}
    /// Telegrams are the global state's business.
    bool OnMessage(Player& /*player*/, const Telegram& /*telegram*/) override { return false; }

protected:
    /// End the state: the player goes to `Wait`, or the goalkeeper to `WaitBy`, with that status.
    static void succeed(Player& player);
    static void fail(Player& player);
};

extern template class PlayerState<FieldPlayer>;
extern template class PlayerState<GoalKeeper>;

/// Gives the state `Self`, which is one of `Family`, its one instance.
template <class Self, class Family>
class OneOf : public Family {
public:
    static Self& sharedInstance() {
        static Self instance;
        return instance;
    }
};

template <class Self>
using FieldPlayerState = OneOf<Self, PlayerState<FieldPlayer>>;

template <class Self>
using GoalKeeperState = OneOf<Self, PlayerState<GoalKeeper>>;

}  // namespace Tarvik
