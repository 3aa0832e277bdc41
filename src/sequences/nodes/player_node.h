/// What the nodes that are about one player share: finding him, finding places, and reporting his progress.
#pragma once

#include <concepts>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/fields.h"
#include "engine/trees/tree_node.h"
#include "framework/prelude.h"
#include "match/entities/required.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"

namespace Tarvik {

/// A player who does not exist, or who is of the wrong kind, is an error.
class PlayerNode : public TreeNode {
public:
    bool isAttacker = false;        // in training: the user's team
    std::int32_t playerIndex = -1;  // below 0: the player who carries the tree
    bool isTrivial = false;         // the index counts among the side's extras; only some nodes offer it

    static void Describe(Fields<PlayerNode>& fields);

protected:
    /// `Player` is `PlayerBase`, `FieldPlayer` or `GoalKeeper`.
    template <class Player>
    Player& find() const;

    /// Makes this a node of the exercises, whose index always counts in a training team.
    void useTrainingTeams() { isAttacker = trainingOnly_ = true; }

    /// Regions are numbered from 1, and mirrored in the opponent's rounds.
    Vector3 regionCenter(std::int32_t regionIndex) const;
    /// The goal that he attacks when `regionIndex` is below 0.
    Vector3 regionOrGoal(std::int32_t regionIndex, const PlayerBase& player) const;

private:
    bool trainingOnly_ = false;
};

template <>
PlayerBase& PlayerNode::find() const;
template <>
FieldPlayer& PlayerNode::find() const;
template <>
GoalKeeper& PlayerNode::find() const;

/// Gives its player a task and reports how he gets on. Abandoning the node does not stop him.
template <class Player>
class PlayerAction : public PlayerNode {
public:
    /// He is found again at each start, so what a stored tree holds for him is read past.
    static void Describe(Fields<PlayerAction>& fields) {
        fields.computed(std::same_as<Player, GoalKeeper> ? "keeper" : "player");
    }

protected:
    virtual void Start(Player& player) = 0;
    virtual TaskStatus Update(Player& player) { return player.taskStatus(); }

private:
    void OnStart() final {
        player_ = find<Player>();
        Start(*player_);
    }
    TaskStatus OnUpdate() final { return Update(required(player_, "The player with whom the node began")); }

    Ref<Player> player_;
};

using FieldPlayerAction = PlayerAction<FieldPlayer>;
using GoalKeeperAction = PlayerAction<GoalKeeper>;

/// Writes a state's parameters and switches the player into it. The parameters are shared by all players.
template <class StateType, class Base = FieldPlayerAction>
class StateAction : public Base {
protected:
    virtual void Prepare(StateType& /*state*/, FieldPlayer& /*player*/) {}

    void Start(FieldPlayer& player) override {
        auto& state = StateType::sharedInstance();
        Prepare(state, player);
        player.stateMachine().ChangeState(state);
    }
};

/// The same node for the exercises.
template <class Node>
struct InTraining final : Node {
    InTraining() { this->useTrainingTeams(); }
};

/// The same node with the field `isTrivial`.
template <class Node>
struct OrTrivial final : Node {
    static void Describe(Fields<OrTrivial>& fields) { fields.add("isTrivial", &PlayerNode::isTrivial); }
};

inline float cosineOfDegrees(float angle) {
    return std::cos(angle * kDegreesToRadians);
}

}  // namespace Tarvik
