// What the player with the ball does with it, short of kicking it away.

#include "behaviour/decisions/obstacles.h"
#include "behaviour/states/ball_control_states.h"
#include "behaviour/states/breakthrough_states.h"
#include "behaviour/states/dribble_states.h"
#include "behaviour/states/elastic_dribble_states.h"
#include "behaviour/states/movement_states.h"
#include "behaviour/states/sticky_dribble_states.h"
#include "match/pitch/soccer_base.h"
#include "match/teams/team_base.h"
#include "sequences/nodes/player_node.h"
#include "sequences/nodes/types.h"

namespace Tarvik {
namespace {

/// A dribble to the goal. `ToRegion` makes the twin of each style that can be sent to a region instead.
struct DribbleAction : FieldPlayerAction {
    float distance = 5.0f;  // the arrival radius
    // Not listed in Describe below. ToRegion lists it, so the plain goal styles keep -1.
    std::int32_t regionIndex = -1;
    bool autoToGoal = true;  // let the state keep its own aim on the goal

    static void Describe(Fields<DribbleAction>& fields) { fields.add("distance", &DribbleAction::distance); }

    // Every style gets its aim here, so a goal dribble and its region twin differ only in
    // regionIndex and autoToGoal.
    Vector3 target(const FieldPlayer& player) const { return regionOrGoal(regionIndex, player); }
};

// Derives from the style itself, so the twin inherits its Prepare or Start unchanged and only
// alters the inputs.
template <class Style>
struct ToRegion final : Style {
    // Runs after the constructor of Style and so overrides its default. If the flag stayed true,
    // AutoDribbleToGoalAction would never pass the region on to its state.
    ToRegion() { this->autoToGoal = false; }

    static void Describe(Fields<ToRegion>& fields) { fields.add("regionIndex", &DribbleAction::regionIndex); }
};

struct DribbleToGoalAction : StateAction<DribbleToTarget, DribbleAction> {
    void Prepare(DribbleToTarget& state, FieldPlayer& player) override {
        state.target = target(player);
        state.distance = distance;
    }
};

struct AutoDribbleToGoalAction : StateAction<AutoDribbleToTarget, DribbleAction> {
    void Prepare(AutoDribbleToTarget& state, FieldPlayer& player) override {
        // With autoToGoal set, the state's target is left untouched and the state aims for itself.
        // The region twin has the flag cleared, so with regionIndex 12 the target for region 12 is
        // written here.
        if (!autoToGoal) state.target = target(player);
        state.autoToGoal = autoToGoal;
        state.distance = distance;
    }
};

struct MagnetDribbleToGoalAction : StateAction<MagnetDribbleToTarget, DribbleAction> {
    bool automatic = true;

    static void Describe(Fields<MagnetDribbleToGoalAction>& fields) {
        fields.add("automatic", &MagnetDribbleToGoalAction::automatic);
    }

    void Prepare(MagnetDribbleToTarget& state, FieldPlayer& player) override {
        // Unlike the automatic dribble above, this one hands over a target in either case and
        // leaves it to the state to weigh it against autoToGoal.
        state.target = target(player);
        state.autoToGoal = autoToGoal;
        state.automatic = automatic;
        state.distance = distance;
    }
};

// Built on DribbleAction and not on StateAction, because the state's type is known only at run
// time, from the automatic flag. It therefore has to write Start itself. The flag autoToGoal is
// not passed on here.
struct StickyDribbleToGoalAction : DribbleAction {
    bool automatic = true;
    float forcedVelocity = -1.0f;

    static void Describe(Fields<StickyDribbleToGoalAction>& fields) {
        using Self = StickyDribbleToGoalAction;
        fields.add("automatic", &Self::automatic).add("forcedVelocity", &Self::forcedVelocity);
    }

    // Both states share the base StickyDribbleState, which lets Start fill in either of them
    // through one reference.
    StickyDribbleState& chooseState() const {
        if (automatic) return AutoStickyDribbleToTarget::sharedInstance();
        return StickyDribbleToTarget::sharedInstance();
    }

    // The order matters: the state gets its target, distance and velocity first and is entered
    // last, so that it never starts on values from an earlier use of the shared instance.
    void Start(FieldPlayer& player) override {
        StickyDribbleState& state = chooseState();
        state.target = target(player);
        state.distance = distance;
        state.forcedVelocity = forcedVelocity;
        player.stateMachine().ChangeState(state);
    }
};

// Holds the settings common to the elastic nodes but names no state; ElasticDribble below supplies
// that. Keeping them apart gives the goal node and the region node one registered parent.
struct ElasticDribbleAction : DribbleAction {
    float elasticCoefficient = 50.0f;
    Vector3 offset = kZero;
    float forcedVelocity = -1.0f;

    static void Describe(Fields<ElasticDribbleAction>& fields) {
        // The field isTrivial is inherited, but has to be listed here to become a setting of the
        // elastic nodes.
        fields.add("elasticCoefficient", &ElasticDribbleAction::elasticCoefficient)
            .add("offset", &ElasticDribbleAction::offset)
            .add("forcedVelocity", &ElasticDribbleAction::forcedVelocity)
            .add("isTrivial", &ElasticDribbleAction::isTrivial);
    }
};

// Left open for derivation, since both the goal node below and the region twin build on it.
struct ElasticDribble : StateAction<AutoElasticDribbleToTarget, ElasticDribbleAction> {
    void Prepare(AutoElasticDribbleToTarget& state, FieldPlayer& player) override {
        // The offset is added after the aim is resolved, so it shifts a goal and a region alike:
        // an aim of (50, 0, 0) with an offset of (0, 0, 3) becomes (50, 0, 3).
        state.target = target(player) + offset;
        state.autoToGoal = autoToGoal;
        state.elasticCoefficient = elasticCoefficient;
        state.distance = distance;
        state.forcedVelocity = forcedVelocity;
    }
};

struct AutoElasticDribbleToGoalAction final : ElasticDribble {
    // Starts out false, against the default of DribbleAction, so the state receives the flag
    // cleared unless the field below sets it again.
    AutoElasticDribbleToGoalAction() { autoToGoal = false; }

    static void Describe(Fields<AutoElasticDribbleToGoalAction>& fields) {
        // The one dribble node here that exposes this flag as a setting; the others fix it in
        // code.
        fields.add("autoToGoal", &DribbleAction::autoToGoal);
    }
};

struct ObstacleDribbleAction final : StateAction<ElasticDribbleAlongPath, DribbleAction> {
    // Separate from the inherited regionIndex, which this node does not read. It starts at 0, so
    // this node heads for a region and has no fallback to the goal.
    std::int32_t regionId = 0;

    ObstacleDribbleAction() { useTrainingTeams(); }

    static void Describe(Fields<ObstacleDribbleAction>& fields) {
        fields.add("regionId", &ObstacleDribbleAction::regionId);
    }

    void Prepare(ElasticDribbleAlongPath& state, FieldPlayer& player) override {
        // The path is worked out once per Prepare, from where the players stand at that moment;
        // this node does not renew it while the dribble runs. The inherited distance goes to the
        // path search here, not to the state.
        state.SetPath(AIFunctions::ObstacleAvoidance(player, player.Pitch().GetRegionCenter(regionId), distance));
    }
};

struct LateralDribbleAction final : StateAction<LateralDribble> {
    float lateralAngle = 90.0f;  // degrees from the x axis; the opponents turn the other way
    float duration = 5.0f;
    bool wrap = true;

    static void Describe(Fields<LateralDribbleAction>& fields) {
        using Self = LateralDribbleAction;
        fields.add("lateralAngle", &Self::lateralAngle).add("duration", &Self::duration).add("wrap", &Self::wrap);
    }

    void Prepare(LateralDribble& state, FieldPlayer& player) override {
        // Negating the angle mirrors the run for the two teams. At 90 one team runs along the
        // positive z axis and the other along the negative one; at 0 or 180 both run the same way.
        state.orientation = rotationAbout(kUp, player.team().IsMine() ? lateralAngle : -lateralAngle) * kRight;
        state.duration = duration;
        state.wrap = wrap;
    }
};

/// Gets past the opponent who is in view.
struct DuelAction : FieldPlayerAction {
    float fieldOfView = 60.0f;  // degrees to either side
    // The reach of the duel: how far off an opponent may be and still matter to the state.
    float distance = 10.0f;

    static void Describe(Fields<DuelAction>& fields) {
        fields.add("fieldOfView", &DuelAction::fieldOfView).add("distance", &DuelAction::distance);
    }
};

struct AvoidanceAction final : StateAction<Avoidance, DuelAction> {
    void Prepare(Avoidance& state, FieldPlayer&) override {
        // The angle counts to either side, so 60 degrees gives a cosine of 0.5 and a full cone of
        // 120 degrees. A wider view means a smaller cosine.
        state.halfCosine = cosineOfDegrees(fieldOfView);
        state.distance = distance;
    }
};

struct BreakthroughAction final : StateAction<Breakthrough, DuelAction> {
    void Prepare(Breakthrough& state, FieldPlayer& player) override {
        state.cosine = cosineOfDegrees(fieldOfView);
        state.breakDistance = distance;
        // Uses the cosine stored two lines up, so that assignment has to come first. The range is
        // passed squared, 10 becoming 100. The opponent is recorded on the player, not in the
        // state.
        player.setOpponent(player.GetOpponentInView(state.cosine, square(distance)));
    }
};

struct PullAndBreakAction final : StateAction<PullAndBreak> {
    float breakAngle = 90.0f;
    float spotDistance = 10.0f;
    float stopDuration = 1.0f;
    float wanderDuration = 1.0f;

    static void Describe(Fields<PullAndBreakAction>& fields) {
        fields.add("breakAngle", &PullAndBreakAction::breakAngle)
            .add("spotDistance", &PullAndBreakAction::spotDistance)
            .add("stopDuration", &PullAndBreakAction::stopDuration)
            .add("wanderDuration", &PullAndBreakAction::wanderDuration);
    }

    // All four settings are written each time, so none is left over from an earlier use of the
    // state.
    void Prepare(PullAndBreak& state, FieldPlayer&) override {
        state.breakAngle = breakAngle;
        state.spotDistance = spotDistance;
        state.stopDuration = stopDuration;
        state.wanderDuration = wanderDuration;
    }
};

struct TrapBallAction final : StateAction<TrapBall> {
    float duration = 1.0f;  // seconds

    static void Describe(Fields<TrapBallAction>& fields) { fields.add("duration", &TrapBallAction::duration); }

    void Prepare(TrapBall& state, FieldPlayer&) override { state.duration = duration; }
};

struct StopBallAction final : StateAction<StopBall> {
    float delay = 2.0f;  // seconds

    static void Describe(Fields<StopBallAction>& fields) { fields.add("delay", &StopBallAction::delay); }

    void Prepare(StopBall& state, FieldPlayer&) override { state.delay = delay; }
};

struct RotateTowardsToTargetAction final : StateAction<RotateTowardsToTarget> {
    // A field of its own, because this node does not derive from DribbleAction, though it is
    // resolved by the same regionOrGoal.
    std::int32_t regionIndex = -1;

    static void Describe(Fields<RotateTowardsToTargetAction>& fields) {
        fields.add("regionIndex", &RotateTowardsToTargetAction::regionIndex);
    }

    void Prepare(RotateTowardsToTarget& state, FieldPlayer& player) override {
        // The point is fixed when the state is prepared; the player turns towards that spot.
        state.target = regionOrGoal(regionIndex, player);
    }
};

// Registers a style under two names, once for the goal and once for a region. A new style that
// calls this must derive from DribbleAction and must not be final, or ToRegion cannot extend it.
template <class Style>
void addTwins(std::string toGoal, std::string toRegion) {
    Types::add<Style, DribbleAction>(std::move(toGoal));
    // The parent is the style and not DribbleAction, so the twin sits one level below it:
    // DribbleToTargetAction is a child of DribbleToGoalAction.
    Types::add<ToRegion<Style>, Style>(std::move(toRegion));
}

}  // namespace

void registerDribbleActions() {
    Types::add<DribbleAction, FieldPlayerAction>("DribbleAction");
    addTwins<DribbleToGoalAction>("DribbleToGoalAction", "DribbleToTargetAction");
    addTwins<AutoDribbleToGoalAction>("AutoDribbleToGoalAction", "AutoDribbleToTargetAction");
    addTwins<MagnetDribbleToGoalAction>("MagnetDribbleToGoalAction", "MagnetDribbleToTargetAction");
    addTwins<StickyDribbleToGoalAction>("StickyDribbleToGoalAction", "StickyDribbleToTargetAction");
    Types::add<ElasticDribbleAction, DribbleAction>("ElasticDribbleAction");
    Types::add<AutoElasticDribbleToGoalAction, ElasticDribbleAction>("AutoElasticDribbleToGoalAction");
    // The elastic pair does not go through addTwins, because both nodes hang under
    // ElasticDribbleAction and the goal node is a class of its own.
    Types::add<ToRegion<ElasticDribble>, ElasticDribbleAction>("AutoElasticDribbleToTargetAction");
    Types::add<ObstacleDribbleAction, DribbleAction>("ElasticDribbleToTargetWithObstacleAvoidanceAction");
    Types::add<LateralDribbleAction, FieldPlayerAction>("LateralDribbleAction");

    Types::add<DuelAction, FieldPlayerAction>("DuelAction");
    Types::add<AvoidanceAction, DuelAction>("AvoidanceAction");
    Types::add<BreakthroughAction, DuelAction>("BreakthroughAction");
    Types::add<PullAndBreakAction, FieldPlayerAction>("PullAndBreakAction");

    Types::add<TrapBallAction, FieldPlayerAction>("TrapBallAction");
    Types::add<StopBallAction, FieldPlayerAction>("StopBallAction");
    Types::add<RotateTowardsToTargetAction, FieldPlayerAction>("RotateTowardsToTargetAction");
}

}  // namespace Tarvik
