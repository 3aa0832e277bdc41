// Conditions about one player: what is near him, what he sees, and his part in the play.

#include <algorithm>
#include <functional>

#include "behaviour/decisions/possession.h"
#include "match/ball/soccer_ball.h"
#include "match/teams/team_base.h"
#include "sequences/nodes/player_node.h"
#include "sequences/nodes/types.h"

namespace Tarvik {
namespace {

// Turns a yes-or-no question into a tree node. Start and Update are final, so a derived condition
// supplies only Holds, which is asked afresh at each update and gets the player as const because
// asking must not change him.
template <class Player>
struct PlayerCondition : PlayerAction<Player> {
    virtual bool Holds(const Player& player) const = 0;

    void Start(Player&) final {}
    TaskStatus Update(Player& player) final { return successIf(Holds(player)); }
};

/// A condition that is nothing but one question to its player.
template <auto Question, class Player = PlayerBase>
struct Asks final : PlayerCondition<Player> {
    // std::invoke accepts a free function as well as a pointer to a member function, so both kinds
    // of question fit this one template.
    bool Holds(const Player& player) const override { return std::invoke(Question, player); }
};

bool hasPossession(const PlayerBase& player) {
    return AIFunctions::HasPossession(player.Ball(), player);
}

// Compares addresses, so he must be the very player the team has noted; a null receiver gives
// false.
bool isReceiver(const PlayerBase& player) {
    return player.team().receiver() == &player;
}

/// Looks into a cone in front of the player.
template <class Player>
struct ViewCondition : PlayerCondition<Player> {
    float halfAngle = 60.0f;  // degrees
    float distance = 0.0f;

    static void Describe(Fields<ViewCondition>& fields) {
        // The cosine is worked out from halfAngle on demand, so "halfCosine" has no member to be
        // loaded into.
        fields.add("halfAngle", &ViewCondition::halfAngle)
            .add("distance", &ViewCondition::distance)
            .computed("halfCosine");
    }

    // The angle is measured to either side of the line of sight: the default of 60 degrees spans
    // 120 in all and gives 0.5. A wider cone gives a smaller cosine.
    float halfCosine() const { return cosineOfDegrees(halfAngle); }
};

struct ControllerInView final : ViewCondition<PlayerBase> {
    bool Holds(const PlayerBase& player) const override {
        // The distance is handed over squared, so a setting of 10 goes in as 100; the cone and
        // range checks of the conditions below follow the same convention.
        return player.ControllerInView(halfCosine(), square(distance));
    }
};

/// The ball keeps the target of its last pass after it has stopped, so only a pass in flight counts.
struct PassingInView final : ViewCondition<PlayerBase> {
    bool Holds(const PlayerBase& player) const override {
        return player.Ball().passing() && player.PassingInView(halfCosine(), square(distance));
    }
};

// One template serves both registered names: with AtLeast 1 a single opponent in the cone is
// enough, with 2 a lone opponent gives false.
template <std::int32_t AtLeast>
struct OpponentsInView final : ViewCondition<FieldPlayer> {
    // ViewCondition starts with a distance of 0; trees that leave the field out get 10 for this
    // condition.
    OpponentsInView() { distance = 10.0f; }

    static void Describe(Fields<OpponentsInView>& fields) { fields.computed("sqrDistance"); }

    bool Holds(const FieldPlayer& player) const override {
        return player.OpponentsInView(halfCosine(), square(distance)) >= AtLeast;
    }
};

struct InFrontOfGoal final : PlayerCondition<PlayerBase> {
    float halfAngle = 60.0f;  // radians, unlike the other cones: stored trees are tuned to that

    static void Describe(Fields<InFrontOfGoal>& fields) {
        fields.add("halfAngle", &InFrontOfGoal::halfAngle).computed("cosine");
    }

    // Keep std::cos here. The default of 60 radians gives about -0.95, while cosineOfDegrees would
    // give 0.5 and change the answer for trees that rely on the present cone.
    bool Holds(const PlayerBase& player) const override { return player.InFrontOfGoal(std::cos(halfAngle)); }
};

/// Every player of his team on the pitch has an opponent near.
struct OpponentInTeamView final : PlayerCondition<FieldPlayer> {
    float distance = 10.0f;
    float halfCosine = 0.0f;  // stored trees may set it, to no effect

    static void Describe(Fields<OpponentInTeamView>& fields) {
        fields.add("distance", &OpponentInTeamView::distance).add("halfCosine", &OpponentInTeamView::halfCosine);
    }

    // The list is that of his whole team, and the check stops at the first member without an
    // opponent near: ten marked players and one free one give false. An empty list would give
    // true. The distance is passed plain, not squared.
    bool Holds(const FieldPlayer& player) const override {
        return std::ranges::all_of(player.team().memebers(),
                                   [this](const auto& member) { return member->OpponentInView(distance); });
    }
};

// Shares one plain, unsquared distance among conditions that need no angle; Holds is left to the
// derived types.
struct RangeCondition : PlayerCondition<PlayerBase> {
    float distance = 5.0f;

    static void Describe(Fields<RangeCondition>& fields) { fields.add("distance", &RangeCondition::distance); }
};

struct OpponentNearby final : RangeCondition {
    // Gives a distance and no angle, unlike OpponentsInView, which also passes a cone.
    bool Holds(const PlayerBase& player) const override { return player.OpponentInView(distance); }
};

struct PlayerWithinGoal final : RangeCondition {
    bool Holds(const PlayerBase& player) const override { return player.WithinGoalRange(distance); }
};

// The question is a template argument, so each one makes a type of its own with no stored pointer.
// Player matters only when the node must find a particular kind of player.
template <auto Question, class Player = PlayerBase>
void addQuestion(std::string name) {
    Types::add<Asks<Question, Player>, PlayerAction<Player>>(std::move(name));
}

}  // namespace

void registerPlayerConditions() {
    addQuestion<hasPossession>("HasPossession");
    addQuestion<&PlayerBase::BallWithinKeeperRange>("IsBallWithinKeeperRange");
    addQuestion<&PlayerBase::BallWithinKickingRange>("IsBallWithinKickingRange");
    addQuestion<&PlayerBase::BallWithinRangeForIntercept>("IsBallWithinRangeForIntercept");
    addQuestion<&PlayerBase::BallWithinReceivingRange>("IsBallWithinReceivingRange");
    addQuestion<&PlayerBase::IsClosestPlayerOnPitchToBall>("IsClosestPlayerOnPitchToBall");
    addQuestion<&PlayerBase::IsClosestTeamMemberToBall>("IsClosestTeamMemberToBall");
    addQuestion<&PlayerBase::IsControllingPlayer>("IsControllingPlayer");
    addQuestion<&PlayerBase::IsTeamControlling>("IsControllingTeam");
    addQuestion<&PlayerBase::IsTeammateControlling>("IsControllingTeammate");
    addQuestion<&PlayerBase::IsGoalKeeper>("IsGoalKeeper");
    // Naming GoalKeeper makes the node look up a goalkeeper instead of whoever the index names. If
    // a carried tree belongs to a field player, the lookup throws rather than answering no.
    addQuestion<&PlayerBase::HasBall, GoalKeeper>("IsGoalKeeperHasGoal");
    addQuestion<isReceiver>("IsReceivingPlayer");
    addQuestion<&PlayerBase::ReadyForNextAction>("ReadyForNextAction");

    // ViewCondition<PlayerBase> and ViewCondition<FieldPlayer> are unrelated types to the
    // compiler, so each is added under its own name before the conditions built on it.
    Types::add<ViewCondition<PlayerBase>, PlayerAction<PlayerBase>>("PlayerViewCondition");
    Types::add<ControllerInView, ViewCondition<PlayerBase>>("ControllerInView");
    Types::add<PassingInView, ViewCondition<PlayerBase>>("PassingInView");
    Types::add<ViewCondition<FieldPlayer>, FieldPlayerAction>("FieldPlayerViewCondition");
    Types::add<OpponentsInView<1>, ViewCondition<FieldPlayer>>("OpponentInView");
    Types::add<OpponentsInView<2>, ViewCondition<FieldPlayer>>("MultipleOpponentInView");
    // PlayerCondition itself is not registered, so its direct descendants name the PlayerAction
    // beneath it as parent.
    Types::add<InFrontOfGoal, PlayerAction<PlayerBase>>("InFrontOfGoal");

    Types::add<OpponentInTeamView, FieldPlayerAction>("OpponentInTeamView");
    Types::add<RangeCondition, PlayerAction<PlayerBase>>("RangeCondition");
    Types::add<OpponentNearby, RangeCondition>("OpponentNearby");
    Types::add<PlayerWithinGoal, RangeCondition>("PlayerWithinGoal");
}

}  // namespace Tarvik
