// Actions of the side without the ball: winning it, marking, and keeping goal.

#include "behaviour/decisions/closest_players.h"
#include "behaviour/states/ball_winning_states.h"
#include "behaviour/states/goalkeeper_states.h"
#include "behaviour/states/idle_states.h"
#include "behaviour/states/marking_states.h"
#include "match/teams/team_base.h"
#include "sequences/nodes/player_node.h"
#include "sequences/nodes/types.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

// Maps defensive tree nodes to player states. A goalkeeper node switches the keeper's state
// machine to the shared instance of its state and passes no settings. A marking node first chooses
// its opponent, then copies him and its tuning values into the pursuit state during Prepare.
// Marking nodes keep answering Running, so they end only when something else in the tree stops
// them. The registration function at the end ties each class to a name and a parent type.
template <class StateType>
struct KeeperStateAction : GoalKeeperAction {
    void Start(GoalKeeper& keeper) override { keeper.stateMachine().ChangeState(StateType::sharedInstance()); }
};

/// The idle state reports nothing, so the node does not wait for it.
struct WaitByAction final : KeeperStateAction<WaitBy> {
    TaskStatus Update(GoalKeeper&) override { return TaskStatus::Success; }
};

/// Never ends by itself, even after the player has given up: another branch decides when the duel is over.
struct MarkingAction : FieldPlayerAction {
    bool forcedWithController = false;  // mark whoever controls the ball, if an opponent does
    // Read only when playerIndex is below 0; if this is below 0 too, the closest opponent is
    // marked.
    std::int32_t targetPlayerIndex = -1;
    Vector3 pursuitOffset{0.0f, 0.0f, 3.0f};
    bool trackingBall = false;
    float maxVelocity = -1.0f;
    float delay = 0.2f;
    float actionDuration = 5.0f;

    static void Describe(Fields<MarkingAction>& fields) {
        fields.add("forcedWithController", &MarkingAction::forcedWithController)
            .add("targetPlayerIndex", &MarkingAction::targetPlayerIndex)
            .add("pursuitOffset", &MarkingAction::pursuitOffset)
            .add("trackingBall", &MarkingAction::trackingBall)
            .add("maxVelocity", &MarkingAction::maxVelocity)
            .add("isTrivial", &MarkingAction::isTrivial)
            .add("delay", &MarkingAction::delay)
            .add("actionDuration", &MarkingAction::actionDuration);
    }

    // Works down a fixed order: the controller, the opponent numbered playerIndex, the closest
    // opponent, then targetPlayerIndex. With playerIndex 4 and targetPlayerIndex 7, number 4 is
    // marked and 7 is never looked at.
    PlayerBase* chooseOpponent(const FieldPlayer& player) const {
        const TeamBase& opponents = player.team().opponent();
        // Both conditions are needed: while the opponents are not in control there is no
        // controller to ask for, and the choice falls through to the indices.
        if (forcedWithController && opponents.InControl()) return opponents.controller();
        // The side is negated because the index is looked up among the other team: an attacker's
        // node with playerIndex 4 gets the defender numbered 4.
        if (playerIndex >= 0) return SoccerGameNetwork::GetFieldPlayer(!isAttacker, playerIndex, false);
        if (targetPlayerIndex < 0) return AIFunctions::GetClosestOpponent(player, false);
        return opponents.GetFieldPlayer(targetPlayerIndex);
    }

    // Fills the part of the state that both pursuits share; the caller adds the offset or the
    // rivet values itself.
    void mark(MarkingState& state, const FieldPlayer& player) const {
        state.targetPlayer = chooseOpponent(player);
        state.delay = delay;
        state.actionDuration = actionDuration;
        state.trackingBall = trackingBall;
        state.maxVelocity = maxVelocity;
    }

    // Final, so that no derived marking node can end itself and break the rule above.
    TaskStatus Update(FieldPlayer&) final { return TaskStatus::Running; }
};

struct OffsetDefendAction final : StateAction<OffsetPursuit, MarkingAction> {
    void Prepare(OffsetPursuit& state, FieldPlayer& player) override {
        mark(state, player);
        state.offset = pursuitOffset;
    }
};

/// Stays between the opponent and a fixed point.
struct RivetDefendAction final : StateAction<RivetPursuit, MarkingAction> {
    std::int32_t rivetRegionIndex = -1;
    Vector3 rivetOffset = kZero;
    float rivetDistance = 5.0f;

    // Lists only what this node adds to the fields of MarkingAction.
    static void Describe(Fields<RivetDefendAction>& fields) {
        fields.add("rivetRegionIndex", &RivetDefendAction::rivetRegionIndex)
            .add("rivetOffset", &RivetDefendAction::rivetOffset)
            .add("rivetDistance", &RivetDefendAction::rivetDistance);
    }

    void Prepare(RivetPursuit& state, FieldPlayer& player) override {
        // The offset is relative to the region: a centre at (10, 0, 5) with an offset of (0, 0, 2)
        // gives the point (10, 0, 7).
        state.rivetPoint = regionCenter(rivetRegionIndex) + rivetOffset;
        state.rivetDistance = rivetDistance;
        mark(state, player);
    }
};

}  // namespace

void registerDefenceActions() {
    // Steal and Intercept need no settings, so the bare StateAction is registered without a struct
    // of its own.
    Types::add<StateAction<Steal>, FieldPlayerAction>("StealAction");
    Types::add<StateAction<Intercept>, FieldPlayerAction>("InterceptForFieldPlayerAction");
    Types::add<MarkingAction, FieldPlayerAction>("MarkingAction");
    Types::add<OffsetDefendAction, MarkingAction>("OffsetDefendAction");
    Types::add<RivetDefendAction, MarkingAction>("RivetDefendAction");

    Types::add<WaitByAction, GoalKeeperAction>("WaitByAction");
    Types::add<KeeperStateAction<TendGoal>, GoalKeeperAction>("TendGoalAction");
    Types::add<KeeperStateAction<InterceptBall>, GoalKeeperAction>("InterceptAction");
    Types::add<KeeperStateAction<ReturnHome>, GoalKeeperAction>("ReturnHomeAction");
}

}  // namespace Tarvik
