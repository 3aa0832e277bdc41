// Actions that put the ball and the players in their places before a scene.

#include <cstdint>

#include "engine/scene/fields.h"
#include "engine/trees/tree_node.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/message_dispatcher.h"
#include "match/entities/required.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_pitch.h"
#include "match/players/field_player.h"
#include "match/teams/team_base.h"
#include "sequences/nodes/types.h"
#include "sequences/script/soccer_game_network.h"
#include "sequences/training/soccer_train.h"

namespace Tarvik {
namespace {

struct PutBallInPenaltyAction final : InstantAction {
    bool isMyself = true;
    Vector3 offset = kZero;

    static void Describe(Fields<PutBallInPenaltyAction>& fields) {
        // No member stands behind "ball"; Run takes the ball from the live pitch each time.
        fields.add("isMyself", &PutBallInPenaltyAction::isMyself)
            .add("offset", &PutBallInPenaltyAction::offset)
            .computed("ball");
    }

    void Run() override {
        const SoccerBase& pitch = SoccerBase::live();
        // Only the chosen spot is required: with isMyself set, a pitch without
        // opponentPenaltyAccess still works.
        const Transform& spot = isMyself ? required(pitch.minePenaltyAccess, "minePenaltyAccess")
                                         : required(pitch.opponentPenaltyAccess, "opponentPenaltyAccess");
        pitch.ball->PlaceAtPosition(spot.position() + offset);
    }
};

/// Puts something near the centre of a region.
struct PlacementAction : InstantAction {
    bool isAttacker = false;
    Vector3 offset = kZero;
    bool random = false;  // draw the offset instead
    Vector3 minOffset = kZero;
    Vector3 maxOffset = kZero;

    static void Describe(Fields<PlacementAction>& fields) {
        fields.add("isAttacker", &PlacementAction::isAttacker)
            .add("offset", &PlacementAction::offset)
            .add("random", &PlacementAction::random)
            .add("minOffset", &PlacementAction::minOffset)
            .add("maxOffset", &PlacementAction::maxOffset);
    }

    // The fixed offset is ignored when random is set, and each call then draws anew. Otherwise a
    // centre at (10, 0, 5) with an offset of (1, 0, 0) gives (11, 0, 5).
    Vector3 placeNear(const Vector3& center) const {
        return center + (random ? SoccerBase::live().RandomVector3(minOffset, maxOffset) : offset);
    }
};

struct PutPlayerAtRegionAction final : PlacementAction {
    std::int32_t playerIndex = -1;
    std::int32_t regionId = 0;

    // PlacementAction starts with isAttacker false; for this node a tree that leaves the field out
    // means true.
    PutPlayerAtRegionAction() { isAttacker = true; }

    static void Describe(Fields<PutPlayerAtRegionAction>& fields) {
        using Self = PutPlayerAtRegionAction;
        fields.add("playerIndex", &Self::playerIndex).add("regionId", &Self::regionId);
    }

    void Run() override {
        // Works on the training pitch, where the region is looked up by id without a side. This
        // node only sets the position; it neither orders nor turns the player, unlike
        // MatchPlacementAction::put.
        const SoccerTrain& pitch = SoccerTrain::live();
        required(pitch.GetFieldPlayer(isAttacker, playerIndex), "A field player at that playerIndex")
            .setPosition(placeNear(pitch.GetRegionCenter(regionId)));
    }
};

struct MatchPlacementAction : PlacementAction {
    std::int32_t regionIndex = -1;

    static void Describe(Fields<MatchPlacementAction>& fields) {
        fields.add("regionIndex", &MatchPlacementAction::regionIndex);
    }

    // isAttacker picks the side for the region here, and in the nodes that place a player it picks
    // his team too.
    Vector3 place() const { return placeNear(SoccerGameNetwork::GetRegionCenter(isAttacker, regionIndex)); }

    /// He faces the ball, or the goal he attacks when he stands on the ball.
    void put(PlayerBase& player) const {
        constexpr float kOnTheBall = 0.0001f;  // squared
        sendOrder(player, SoccerMessage::Wait);
        // Kept in a variable because a random offset is drawn afresh on each call. Asking twice
        // could turn him toward the ball from one spot and then stand him on another.
        const Vector3 position = place();
        // He is turned toward the ball's present place, so a tree that moves both should place the
        // ball first; otherwise he ends up facing where it used to be.
        Vector3 facing = player.Ball().groundPosition() - position;
        // So close to the ball the difference gives no usable direction to normalize. The limit is
        // squared, so it means 0.01 units: at 0.005 away the square is 0.000025 and he faces the
        // goal instead.
        if (sqrLength(facing) <= kOnTheBall) facing = player.attackedGoal() - position;
        player.SetForward(normalized(facing));
        player.setPosition(position);
    }
};

struct PutBallInTargetAction final : MatchPlacementAction {
    static void Describe(Fields<PutBallInTargetAction>& fields) { fields.computed("ball"); }

    void Run() override { SoccerPitch::live().ball->PlaceAtPosition(place()); }
};

struct PutPlayerInTargetAction final : MatchPlacementAction {
    std::int32_t playerIndex = -1;
    // Declared here because this node is an InstantAction and inherits nothing from PlayerNode,
    // which has a field of the same name.
    bool isTrivial = false;

    static void Describe(Fields<PutPlayerInTargetAction>& fields) {
        using Self = PutPlayerInTargetAction;
        fields.add("playerIndex", &Self::playerIndex).add("isTrivial", &Self::isTrivial).computed("player");
    }

    void Run() override {
        put(required(SoccerGameNetwork::GetFieldPlayer(isAttacker, playerIndex, isTrivial),
                     "A field player at that playerIndex"));
    }
};

/// Brings on one of the side's extras.
struct PutTrivialPlayerInTargetAction final : MatchPlacementAction {
    static void Describe(Fields<PutTrivialPlayerInTargetAction>& fields) { fields.computed("player"); }

    // Each run asks for another extra, so a node that runs twice calls for two.
    void Run() override { put(SoccerGameNetwork::AddTrivialPlayer(isAttacker)); }
};

}  // namespace

// PlacementAction and MatchPlacementAction define no Run of their own; they are added so that the
// concrete nodes can name them as parents.
void registerPlacementActions() {
    Types::add<PutBallInPenaltyAction, TreeNode>("PutBallInPenaltyAction");
    Types::add<PlacementAction, TreeNode>("PlacementAction");
    Types::add<PutPlayerAtRegionAction, PlacementAction>("PutPlayerAtRegionAction");
    Types::add<MatchPlacementAction, PlacementAction>("MatchPlacementAction");
    Types::add<PutBallInTargetAction, MatchPlacementAction>("PutBallInTargetAction");
    Types::add<PutPlayerInTargetAction, MatchPlacementAction>("PutPlayerInTargetAction");
    Types::add<PutTrivialPlayerInTargetAction, MatchPlacementAction>("PutTrivialPlayerInTargetAction");
}

}  // namespace Tarvik
