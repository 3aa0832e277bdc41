// Actions that send a field player somewhere, or after the ball.

#include <vector>

#include "behaviour/states/ball_control_states.h"
#include "behaviour/states/ball_winning_states.h"
#include "behaviour/states/idle_states.h"
#include "behaviour/states/movement_states.h"
#include "behaviour/steering/steering_behivor.h"
#include "match/ball/soccer_ball.h"
#include "sequences/nodes/player_node.h"
#include "sequences/nodes/types.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

/// The idle state reports nothing, so the node does not wait for it.
struct WaitAction : StateAction<Wait> {
    TaskStatus Update(FieldPlayer&) override { return TaskStatus::Success; }
};

// Enters the RunToPass state but keeps the player where he is: seeking is switched off and his
// velocity zeroed, and the node succeeds once the ball's ground position counts as in front of
// him. The inherited Update is replaced because his task status is not what this node waits for.
struct TrackBallAction final : StateAction<RunToPass> {
    void Start(FieldPlayer& player) override {
        // The state change has to come first, so that the steering and velocity set below have the
        // last word over anything done on entry.
        StateAction::Start(player);
        player.steering().SeekOff();
        player.velocity = kZero;
        player.steering().target = player.Ball().groundPosition();
    }

    TaskStatus Update(FieldPlayer& player) override {
        return player.InFrontOf(player.Ball().groundPosition()) ? TaskStatus::Success : TaskStatus::Running;
    }
};

struct RunFormationAction final : StateAction<RunFormation> {
    // The list sits in the shared state and outlives a run, so it is emptied before each entry
    // instead of keeping what an earlier user left.
    void Prepare(RunFormation& state, FieldPlayer&) override { state.regionArr.clear(); }
};

// Settings common to the runs. Start stays pure here, so only derived nodes can be created.
struct RunAction : FieldPlayerAction {
    bool trackingBall = false;
    float forcedVelocity = -1.0f;

    static void Describe(Fields<RunAction>& fields) {
        fields.add("trackingBall", &RunAction::trackingBall).add("forcedVelocity", &RunAction::forcedVelocity);
    }

    /// A tree that a player carries himself is written for his own side, so its regions are never mirrored.
    Vector3 destination(std::int32_t regionIndex) const {
        // With playerIndex -1 the region is looked up without a side; with playerIndex 3,
        // regionCenter passes isAttacker along.
        return playerIndex < 0 ? SoccerGameNetwork::GetRegionCenter(regionIndex) : regionCenter(regionIndex);
    }
};

/// Neither `trackingBall` nor `forcedVelocity` reaches its state.
struct RunPathAction final : StateAction<RunPath, RunAction> {
    std::vector<std::int32_t> regionArr;

    static void Describe(Fields<RunPathAction>& fields) { fields.add("regionArr", &RunPathAction::regionArr); }

    void Prepare(RunPath& state, FieldPlayer&) override {
        // Points would pile up in the shared state without this: a path of two regions started
        // twice would hand over four points the second time.
        state.regionArr.clear();
        for (const std::int32_t regionIndex : regionArr) state.regionArr.push_back(destination(regionIndex));
    }
};

/// A run to one point, during which he may keep facing a region.
struct AimedRunAction : RunAction {
    std::int32_t trackingRegionIndex = -1;

    static void Describe(Fields<AimedRunAction>& fields) {
        fields.add("trackingRegionIndex", &AimedRunAction::trackingRegionIndex)
            .add("isTrivial", &AimedRunAction::isTrivial);
    }

    // Writes all the common parameters, even those left at their defaults, since a state shared by
    // all players would otherwise keep the values of the previous run. ChangeState comes last, so
    // a caller must fill in the state's own fields, such as a distance or weights, before calling
    // this.
    void run(FieldPlayer& player, RunningState& state, const Vector3& target) const {
        const bool isTracking = trackingRegionIndex >= 0;
        state.trackingTarget = isTracking ? regionCenter(trackingRegionIndex) : kZero;
        state.isTracking = isTracking;
        state.target = target;
        state.trackingBall = trackingBall;
        state.forcedVelocity = forcedVelocity;
        player.stateMachine().ChangeState(state);
    }
};

struct RunToGoalAction : AimedRunAction {
    bool automatic = false;  // find a way between the opponents, as a dribbler does
    float distance = 5.0f;

    static void Describe(Fields<RunToGoalAction>& fields) {
        fields.add("automatic", &RunToGoalAction::automatic).add("distance", &RunToGoalAction::distance);
    }

    // The point to run to, asked for once in Start; a derived node replaces it to send him
    // elsewhere.
    virtual Vector3 target(const FieldPlayer& player) const { return player.attackedGoal(); }

    void Start(FieldPlayer& player) override {
        const Vector3 point = target(player);
        if (automatic) {
            MovementToTarget::sharedInstance().distance = distance;
            run(player, MovementToTarget::sharedInstance(), point);
        } else {
            // This state takes the distance squared, so the default of 5 is stored as 25, whereas
            // MovementToTarget above takes the plain 5.
            RunToTarget::sharedInstance().sqrDistance = square(distance);
            run(player, RunToTarget::sharedInstance(), point);
        }
    }
};

struct RunToTargetAction final : RunToGoalAction {
    std::int32_t regionIndex = -1;

    static void Describe(Fields<RunToTargetAction>& fields) {
        fields.add("regionIndex", &RunToTargetAction::regionIndex);
    }

    Vector3 target(const FieldPlayer& player) const override {
        // A tree that leaves regionIndex out sends him to the attacked goal, just as
        // RunToGoalAction does.
        return regionIndex < 0 ? player.attackedGoal() : destination(regionIndex);
    }
};

struct ArcToTargetAction final : AimedRunAction {
    std::int32_t regionIndex = -1;  // below 0: the ball
    float distanceWeight = 0.5f;
    float offsetWeight = 0.25f;

    static void Describe(Fields<ArcToTargetAction>& fields) {
        fields.add("regionIndex", &ArcToTargetAction::regionIndex)
            .add("distanceWeight", &ArcToTargetAction::distanceWeight)
            .add("offsetWeight", &ArcToTargetAction::offsetWeight);
    }

    void Start(FieldPlayer& player) override {
        auto& state = ArcToTarget::sharedInstance();
        state.distanceWeight = distanceWeight;
        state.offsetWeight = offsetWeight;
        // The ball's position is read once, at the start; this node does not refresh the target
        // while the ball moves on.
        run(player, state, regionIndex < 0 ? player.Ball().position() : destination(regionIndex));
    }
};

}  // namespace

// Bases are added before the types that name them as parent, and FieldPlayerAction itself is added
// by registerNodeTypes before this is called.
void registerMovementActions() {
    Types::add<OrTrivial<WaitAction>, FieldPlayerAction>("WaitAction");
    // Waits like WaitAction, but the player is looked up in the training teams and isTrivial is
    // not offered as a field.
    Types::add<InTraining<WaitAction>, FieldPlayerAction>("WaitHereAction");
    Types::add<StateAction<ReturnHomeRegion>, FieldPlayerAction>("ReturnHomeRegionAction");
    Types::add<InTraining<StateAction<ReturnHomeRegion>>, FieldPlayerAction>("ReturnTrainRegionAction");
    Types::add<RunFormationAction, FieldPlayerAction>("RunFormationAction");

    Types::add<StateAction<RunToPass>, FieldPlayerAction>("RunToPassAction");
    Types::add<TrackBallAction, FieldPlayerAction>("TrackBallAction");
    Types::add<OrTrivial<StateAction<ReceiveBall>>, FieldPlayerAction>("ReceiveBallAction");
    Types::add<OrTrivial<StateAction<ChaseBall>>, FieldPlayerAction>("ChaseAction");
    Types::add<InTraining<StateAction<ChaseBall>>, FieldPlayerAction>("ChaseTrainAction");

    Types::add<RunAction, FieldPlayerAction>("RunAction");
    Types::add<RunPathAction, RunAction>("RunPathAction");
    Types::add<AimedRunAction, RunAction>("AimedRunAction");
    Types::add<RunToGoalAction, AimedRunAction>("RunToGoalAction");
    Types::add<RunToTargetAction, RunToGoalAction>("RunToTargetAction");
    Types::add<ArcToTargetAction, AimedRunAction>("ArcToTargetAction");
}

}  // namespace Tarvik
