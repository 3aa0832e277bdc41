// Passes and shots, straight and curved.

#include <concepts>

#include "behaviour/states/goalkeeper_states.h"
#include "behaviour/states/pass_states.h"
#include "behaviour/states/shot_states.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_base.h"
#include "match/pitch/soccer_param.h"
#include "match/teams/team_base.h"
#include "sequences/nodes/player_node.h"
#include "sequences/nodes/types.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

/// The receiver is not told: in a match his own node sends him after the ball.
struct AutoPassAction : StateAction<AutoPassBall> {
    std::int32_t forcedReceiverIndex = -1;  // below 0: the passer chooses
    // Only the lookup of a forced receiver reads this; it has no effect while forcedReceiverIndex
    // is below 0.
    bool isReceiverTrivial = false;
    Vector3 passOffset = kZero;
    FunctionType passType = FunctionType::None;
    std::int32_t regionIndex = -1;  // from 0 on: the pass goes astray, into this region

    // Neither passType nor regionIndex is listed: the kinds below set the first in their
    // constructor and add the second as a field.
    static void Describe(Fields<AutoPassAction>& fields) {
        fields.add("forcedReceiverIndex", &AutoPassAction::forcedReceiverIndex)
            .add("isTrivial", &AutoPassAction::isTrivial)
            .add("isReceiverTrivial", &AutoPassAction::isReceiverTrivial)
            .add("passOffset", &AutoPassAction::passOffset)
            .computed("forcedReceiver");
    }

    /// Only a high pass can be forced on the goalkeeper.
    PlayerBase* forcedReceiver() const {
        if (forcedReceiverIndex < 0) return nullptr;
        // GetPlayer returns a reference, hence the address; GetFieldPlayer below returns a
        // pointer, which may be null.
        if (passType == FunctionType::HighPass)
            return &SoccerGameNetwork::GetPlayer(isAttacker, forcedReceiverIndex, isReceiverTrivial);
        return SoccerGameNetwork::GetFieldPlayer(isAttacker, forcedReceiverIndex, isReceiverTrivial);
    }

    void Prepare(AutoPassBall& state, FieldPlayer&) override {
        state.forcedTargetPlayer = forcedReceiver();
        // The point is written only for a pass that goes astray. With regionIndex 7 it becomes the
        // centre of region 7 and forcedFail is true; with -1 the old point stays in the state and
        // forcedFail is false.
        if (regionIndex >= 0) state.forcedTargetPoint = regionCenter(regionIndex);
        state.forcedFail = regionIndex >= 0;
        state.passType = passType;
        state.passOffset = passOffset;
    }
};

template <FunctionType Kind>
struct PassOfKind final : AutoPassAction {
    // The kind is fixed by the type, so that forcedReceiver already sees the right passType when
    // it chooses between the two lookups.
    PassOfKind() { passType = Kind; }

    static void Describe(Fields<PassOfKind>& fields) { fields.add("regionIndex", &AutoPassAction::regionIndex); }
};

struct PutBallBackInPlayAction final : GoalKeeperAction {
    std::int32_t forcedReceiverIndex = -1;

    static void Describe(Fields<PutBallBackInPlayAction>& fields) {
        fields.add("forcedReceiverIndex", &PutBallBackInPlayAction::forcedReceiverIndex).computed("forcedReceiver");
    }

    void Start(GoalKeeper& keeper) override {
        auto& state = PutBallBackInPlay::sharedInstance();
        // Assigned in both cases, as the state is shared: skipping it for an index below 0 would
        // leave the receiver of an earlier throw or kick in place. It also has to be set before
        // the state is entered.
        state.forcedTargetReceiver =
            forcedReceiverIndex < 0 ? nullptr : &SoccerGameNetwork::GetPlayer(isAttacker, forcedReceiverIndex, false);
        keeper.stateMachine().ChangeState(state);
    }
};

struct ShootAction : StateAction<Shoot> {
    bool goaled = true;

    static void Describe(Fields<ShootAction>& fields) { fields.add("goaled", &ShootAction::goaled); }

    void Prepare(Shoot& state, FieldPlayer&) override { state.goaled = goaled; }
};

/// A flight along a quadratic curve, which rises half as high as its control point.
struct Curve : FieldPlayerAction {
    float height = 10.0f;

    static void Describe(Fields<Curve>& fields) { fields.add("height", &Curve::height); }

    /// Where the control point lies, seen from above.
    virtual Vector3 bulge(const Vector3& start, const Vector3& finish) const = 0;

    // Takes the sideways shape from bulge and then overwrites its height, so a bulge need not care
    // about y. The flight starts at the ball, not at the player.
    void shape(CurveKickState& state, const FieldPlayer& player, const Vector3& finish) const {
        state.start = player.Ball().position();
        state.finish = finish;
        state.middle = bulge(state.start, finish);
        // Halfway along, a quadratic curve takes half of its control point and a quarter of each
        // end. With both ends on the ground and a height of 10, the control point is at 20 and the
        // ball peaks at 10.
        state.middle.y = 2.0f * height;
    }
};

/// Swings out to one side.
struct Banana : Curve {
    // How far along the line the control point lies: 0 at the ball, 1 at the finish.
    float distanceWeight = 0.6f;
    float offsetWeight = 0.5f;

    static void Describe(Fields<Banana>& fields) {
        fields.add("distanceWeight", &Banana::distanceWeight).add("offsetWeight", &Banana::offsetWeight);
    }

    Vector3 bulge(const Vector3& start, const Vector3& finish) const override {
        // Flips the swing according to where the line of flight lies on the pitch.
        const float sense = SoccerBase::live().IsRightOfPitch(start, finish) ? -1.0f : 1.0f;
        // The cross product with the up vector drops any height difference, so the swing is level
        // even when the finish is at head height.
        const Vector3 side = normalized(cross(finish - start, kUp)) * sense;
        // Doubled for the same reason as the height: halfway, the curve is only half as far out as
        // its control point. Over a distance of 20 the control point lies 12 along and 20 to the
        // side, and the ball swings out by 10, which is offsetWeight times the distance.
        return interpolate(start, finish, distanceWeight) + side * (offsetWeight * distance(start, finish) * 2.0f);
    }
};

/// Climbs straight and drops late.
struct Deciduous : Curve {
    float weight = 0.7f;

    static void Describe(Fields<Deciduous>& fields) { fields.add("weight", &Deciduous::weight); }

    Vector3 bulge(const Vector3& start, const Vector3& finish) const override {
        // The control point stays on the line, so there is no swing. A weight of 0.7 puts the
        // halfway moment of the curve at 0.25 + 0.5 * 0.7 = 0.6 of the way, so the ball comes down
        // more steeply than it rose.
        return interpolate(start, finish, weight);
    }
};

template <class Flight>
struct CurvedPass final : StateAction<Bezier3PassBall, Flight> {
    std::int32_t forcedReceiverIndex = -1;

    static void Describe(Fields<CurvedPass>& fields) {
        fields.add("forcedReceiverIndex", &CurvedPass::forcedReceiverIndex).computed("forcedReceiver");
    }

    // Refuses a missing receiver at loading time, before a match gets as far as this node.
    void OnLoaded() override {
        if (forcedReceiverIndex < 0)
            throw Error("{} needs a forcedReceiverIndex, from 0 on: the curve is shaped towards its receiver",
                        Types::of(*this).name);
    }

    void Prepare(Bezier3PassBall& state, FieldPlayer& player) override {
        FieldPlayer* receiver = forcedReceiverIndex < 0
                                    ? nullptr
                                    : SoccerGameNetwork::GetFieldPlayer(this->isAttacker, forcedReceiverIndex, false);
        // An index from 0 on passes the loading check but may still match no field player, so the
        // pointer is tested before it is used.
        if (!receiver)
            throw Error("forcedReceiverIndex {} names no field player to curl the ball to", forcedReceiverIndex);
        // Aims at where his head is now; the curve does not follow him if he moves. The raised
        // finish lifts the flight a little above the set height.
        this->shape(state, player, receiver->head());
        state.receiver = receiver;
    }
};

template <class Flight>
struct CurvedShot final : StateAction<Bezier3Shoot, Flight> {
    bool goaled = true;             // on target
    bool goalKeeperPicked = false;  // and straight at the keeper

    static void Describe(Fields<CurvedShot>& fields) {
        fields.add("goaled", &CurvedShot::goaled).add("goalKeeperPicked", &CurvedShot::goalKeeperPicked);
    }

    Vector3 aim(const FieldPlayer& player) const {
        const TeamBase& team = player.team();
        // The keeper is picked only for a shot on target; with goaled false, goalKeeperPicked is
        // ignored and the aim comes from the team.
        if (goaled && goalKeeperPicked)
            return required(team.opponent().goalKeeper(), "The opposing goalkeeper").position();

        // A dropping ball is aimed short of the line, to pass under the bar; a swerving one low and to one side.
        constexpr bool drops = std::same_as<Flight, Deciduous>;
        constexpr float kWholeMouth = 1.0f;
        return team.Shoot(player.Ball().position(), SoccerParam::MaxShootingForce, goaled, kWholeMouth, goaled && drops,
                          goaled && !drops);
    }

    // The aim is settled before the curve is shaped, since both the bulge and the finish depend on
    // it.
    void Prepare(Bezier3Shoot& state, FieldPlayer& player) override { this->shape(state, player, aim(player)); }
};

}  // namespace

void registerKickActions() {
    Types::add<AutoPassAction, FieldPlayerAction>("AutoPassAction");
    Types::add<PassOfKind<FunctionType::ShortPass>, AutoPassAction>("ShortPassAction");
    Types::add<PassOfKind<FunctionType::LongPass>, AutoPassAction>("LongPassAction");
    Types::add<PassOfKind<FunctionType::HighPass>, AutoPassAction>("HighPassAction");
    Types::add<PutBallBackInPlayAction, GoalKeeperAction>("PutBallBackInPlayAction");

    Types::add<ShootAction, FieldPlayerAction>("ShootAction");
    Types::add<InTraining<ShootAction>, ShootAction>("ShootTrainAction");

    // Registered although its bulge is pure virtual, because Banana and Deciduous name it as their
    // parent.
    Types::add<Curve, FieldPlayerAction>("CurveAction");
    Types::add<Banana, Curve>("BananaAction");
    Types::add<CurvedPass<Banana>, Banana>("BananaPassAction");
    Types::add<CurvedShot<Banana>, Banana>("BananaShootAction");
    Types::add<Deciduous, Curve>("DeciduousAction");
    Types::add<CurvedPass<Deciduous>, Deciduous>("DeciduousPassAction");
    Types::add<CurvedShot<Deciduous>, Deciduous>("DeciduousShootAction");
}

}  // namespace Tarvik
