/*
 * Puts the hero, his mate and the keeper through their behaviour states on a live pitch, and
 * checks how a task ends and where it leaves player, ball and controller. The usual path is reset
 * to clear the scene, giveBall, duel or passTo to set it, start to switch the state machine, and
 * outcomeOf to step the match until the task is over. Parameters sit on shared state objects, not
 * on the players, so a test writes them before it starts the state, and they can outlast a row of
 * its table.
 */
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "behaviour/decisions/passing.h"
#include "behaviour/decisions/possession.h"
#include "behaviour/states/ball_control_states.h"
#include "behaviour/states/ball_winning_states.h"
#include "behaviour/states/breakthrough_states.h"
#include "behaviour/states/dribble_states.h"
#include "behaviour/states/elastic_dribble_states.h"
#include "behaviour/states/goalkeeper_states.h"
#include "behaviour/states/marking_states.h"
#include "behaviour/states/movement_states.h"
#include "behaviour/states/pass_states.h"
#include "behaviour/states/shot_states.h"
#include "behaviour/states/sticky_dribble_states.h"
#include "match/entities/message_dispatcher.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_param.h"
#include "stage.h"
#include "support/log_capture.h"

namespace Tarvik {
namespace {

using namespace Testing;

// Players in the same state share this one instance. A parameter written through it reaches
// whoever enters the state next, so set it before the state starts.
template <class S>
S& the() {
    return S::sharedInstance();
}

// A new Stage is built for every test, which puts the hero and the ball back. The shared states
// are not part of it and are not rebuilt.
struct States : ::testing::Test, Stage {
    LogCapture log;

    // An error logged at any time while the test ran fails it here, even if its own checks all
    // passed.
    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>{}); }

    void start(State<FieldPlayer>& state) { hero.stateMachine().ChangeState(state); }
    void start(State<GoalKeeper>& state) { keeper.stateMachine().ChangeState(state); }

    /// Steps until the task ends, which must leave the player idle with nothing switched on.
    template <class Player>
    TaskStatus outcomeOf(Player& player) {
        // The cap of 1000 steps, 20 seconds of play, keeps a task that never ends from hanging the
        // run. Such a player has normally not reached a state named Wait, and the next check names
        // the one he is stuck in.
        for (int step = 0; step < 1000 && !player.TaskFinished(); ++step) runSteps();
        EXPECT_TRUE(player.stateMachine().currentState->Name().starts_with("Wait"))
            << player.stateMachine().currentState->Name();
        EXPECT_TRUE(player.steering().IsAllOff());
        EXPECT_TRUE(player.autoOrient());
        // The status still tells how the task ended although the player is idle by now, so callers
        // can tell success from failure.
        return player.taskStatus();
    }

    bool succeeds(State<FieldPlayer>& state) {
        start(state);
        return outcomeOf(hero) == TaskStatus::Success;
    }

    // Returns the scene to its start between the rows of a table. It does not touch hero.maxForce,
    // pitch.paused, the mate or the parameters of the states, so a test that changes those must
    // set them again itself.
    void reset() {
        // The order comes first, so that whatever the old state does on leaving is done before the
        // places, speed and controller below are set.
        sendOrder(hero, SoccerMessage::Wait);
        place(hero, at(0, 0), kRight);
        place(rival, at(35, 25), -kRight);
        hero.setMaxSpeed(hero.walkVelocity());
        hero.ClearActionTime();
        team.setController(nullptr);
        ball.PlaceAtPosition(at(10, 10));
        pitch.gameOn = true;
        pitch.goalKeeperHasBall = false;
    }

    // The ball leaves from wherever it lies, although the pass is worked out for the mate. Place
    // the ball before calling this.
    void passTo(Vector3 target) { ball.Pass(target, AIFunctions::GetPass(mate, FunctionType::ShortPass, 40, target)); }

    /// The hero has the ball, and the rival faces him from 6 away.
    void duel() {
        giveBall(hero);
        // The rival stands half a unit to the +z side, which leaves -z as the open side. The tests
        // of getting past him count on that.
        place(rival, at(6, 0.5f), -kRight);
    }

    void aimDribblesAt(Vector3 target) {
        // The fold writes the same target and distance to every state in the list.
        // ElasticDribbleAlongPath has a path instead and gets two points: for the target (20, 6)
        // these are (10, 0) and (20, 6).
        const auto aim = [&](auto&... states) { ((states.target = target, states.distance = 4), ...); };
        aim(the<DribbleToTarget>(), the<AutoDribbleToTarget>(), the<MagnetDribbleToTarget>(),
            the<AutoElasticDribbleToTarget>(), the<AutoStickyDribbleToTarget>(), the<StickyDribbleToTarget>());
        the<ElasticDribbleAlongPath>().SetPath(std::array{at(target.x / 2, 0), target});
    }
};

TEST_F(States, RunsEndWhereTheyShould) {
    // The spot lies behind the hero, who faces +x, so these runs include a turn.
    const Vector3 spot = at(-15, 12);
    the<RunPath>().regionArr = {at(10, -5), spot};
    the<RunToTarget>().target = the<MovementToTarget>().target = the<ArcToTarget>().target = spot;
    // One field holds a squared distance and the other a plain one. They can share a value here
    // because 1 squared is 1; any other radius needs two values.
    the<RunToTarget>().sqrDistance = the<MovementToTarget>().distance = 1;
    the<RunToTarget>().trackingBall = the<ArcToTarget>().isTracking = true;
    the<RunToTarget>().forcedVelocity = 14;

    const struct {
        State<FieldPlayer>& state;
        Vector3 end;
        float within;
    } cases[] = {
        {the<ReturnHomeRegion>(), hero.HomeRegion().center(), 4},
        {the<ReturnDefaultRegion>(), hero.HomeRegion().center(), 4},
        {the<ReturnKickOff>(), pitch.kickOffPosition(), 1},
        {the<RunPath>(), spot, 1},
        {the<RunToTarget>(), spot, 1},
        {the<MovementToTarget>(), spot, 1},
        {the<ArcToTarget>(), spot, 1},
        {the<ChaseBall>(), at(10, 10), 2},
        {the<Steal>(), at(10, 10), 2},
    };
    for (const auto& [state, end, within] : cases) {
        SCOPED_TRACE(state.Name());
        reset();
        EXPECT_TRUE(succeeds(state));
        EXPECT_TRUE(near(hero.position(), end, within));
        // RunToTarget is given a forced velocity of 14, and whatever speed a state uses must be
        // gone once it ends, or the next one would inherit it.
        EXPECT_EQ(hero.maxSpeed(), hero.walkVelocity());
    }
}

TEST_F(States, AnArcBulgesTowardTheMiddleOfThePitch) {
    auto& arc = the<ArcToTarget>();
    // The top of the arc lies half way along the run and a quarter of its length to the side. From
    // (25, -25) to (45, -5) the middle is (35, -15) and the length 28.3, so the offset of 7.07
    // leads to (30, -10). The other side would give (40, -20).
    arc.distanceWeight = 0.5f;
    arc.offsetWeight = 0.25f;
    // Running the same chord both ways shows that the side depends on the pitch and not on the
    // direction of the run.
    for (const auto& [from, to] : {std::pair(at(25, -25), at(45, -5)), std::pair(at(45, -5), at(25, -25))}) {
        hero.setPosition(from);
        arc.target = to;
        start(arc);
        EXPECT_TRUE(runUntil([&] { return hero.AtTarget(at(30, -10), 0.5f); }, 5)) << from.x;
    }
}

TEST_F(States, DribblesBringTheBallToTargetsAheadAndBehind) {
    const struct {
        State<FieldPlayer>& state;
        bool keepsControl;
    } cases[] = {
        {the<DribbleToTarget>(), false},         {the<AutoDribbleToTarget>(), true},
        {the<MagnetDribbleToTarget>(), false},   {the<AutoElasticDribbleToTarget>(), false},
        {the<ElasticDribbleAlongPath>(), false}, {the<AutoStickyDribbleToTarget>(), true},
        {the<StickyDribbleToTarget>(), true},
    };
    hero.maxForce = 30;  // a trap takes no more than this off the ball's speed
    SoccerParam::DribbleForce = SoccerParam::DribbleKickingForce = 3;
    // The second target lies behind the hero, so he has to bring the ball round before he can
    // advance.
    for (const Vector3& target : {at(20, 6), at(-20, 6)}) {
        aimDribblesAt(target);
        for (const auto& [state, keepsControl] : cases) {
            SCOPED_TRACE(fmt::format("{} to x = {}", state.Name(), target.x));
            reset();
            // This must follow reset, which sends the ball back to (10, 10) and clears the
            // controller.
            giveBall(hero);
            EXPECT_TRUE(succeeds(state));
            // The allowance of 4 equals the distance that aimDribblesAt gives the states as their
            // reason to stop.
            EXPECT_TRUE(near(hero.position(), target, 4));
            EXPECT_TRUE(near(ball.position(), hero.position(), 2.01f));
            EXPECT_EQ(hero.IsControllingPlayer(), keepsControl);
            // A state that ties the ball to the player has to release it on leaving, or the ball
            // would stay with him after the task.
            EXPECT_EQ(ball.stickyPlayer(), nullptr);
        }
    }
}

TEST_F(States, AMagnetDribblerKicksAgainAtABallThatStopsShortOfHisFeet) {
    aimDribblesAt(at(20, 6));
    giveBall(hero);
    hero.stateMachine().ChangeState(the<MagnetDribbleToTarget>());
    // Waiting for the first kick matters: the ball is then set down one unit in front of him, and
    // he can reach the target with it only by kicking again.
    ASSERT_TRUE(runUntil([&] { return ball.Speed() > 1; }, 1));
    ball.PlaceAtPosition(hero.position() + hero.Forward());
    EXPECT_TRUE(runUntil([&] { return hero.IsTaskSuccessed(); }, 20));
}

TEST_F(States, FailWithoutTheBallOrAPass) {
    aimDribblesAt(at(20, 6));
    // With the ball lying free at (10, 10) and no pass under way, these states have nothing to
    // work on and must fail within a step.
    for (State<FieldPlayer>* state : std::vector<State<FieldPlayer>*>{&the<RotateTowardsToTarget>(),
                                                                      &the<RunToPass>(),
                                                                      &the<Intercept>(),
                                                                      &the<Avoidance>(),
                                                                      &the<DribbleToTarget>(),
                                                                      &the<AutoDribbleToTarget>(),
                                                                      &the<MagnetDribbleToTarget>(),
                                                                      &the<LateralDribble>(),
                                                                      &the<Breakthrough>(),
                                                                      &the<PullAndBreak>(),
                                                                      &the<CloseFitBreakthrough>(),
                                                                      &the<AutoElasticDribbleToTarget>(),
                                                                      &the<ElasticDribbleAlongPath>(),
                                                                      &the<AutoStickyDribbleToTarget>(),
                                                                      &the<StickyDribbleToTarget>(),
                                                                      &the<AutoPassBall>(),
                                                                      &the<Bezier3PassBall>(),
                                                                      &the<Bezier3Shoot>(),
                                                                      &the<Shoot>(),
                                                                      &the<ReceiveBall>(),
                                                                      &the<TrapBall>(),
                                                                      &the<StopBall>()}) {
        SCOPED_TRACE(state->Name());
        // Marks the task as running, so that the failure checked below comes from this state and
        // not from the row before.
        hero.TaskRunning();
        start(*state);
        runSteps();
        EXPECT_TRUE(hero.IsTaskFailed());
        // Called for its checks that the player ends idle with his steering off; the status was
        // tested above.
        outcomeOf(hero);
        // A state that fails must not have kicked or moved the ball on the way.
        EXPECT_TRUE(near(ball.position(), at(10, 10), 0.05f));
    }
}

TEST_F(States, FailWhenThePlayTurns) {
    aimDribblesAt(at(20, 6));
    the<ArcToTarget>().target = at(20, 6);
    // The reach of 10 exceeds the 6 between hero and rival in a duel. With a shorter one the
    // states would find nobody to pass and succeed at once, leaving nothing to interrupt.
    the<Avoidance>().distance = the<PullAndBreak>().spotDistance = 10;

    using Step = std::function<void()>;
    const Step pass = [&] { passTo(at(-20, 20)); };
    const Step haveBall = [&] { duel(); };
    const Step stopPlay = [&] { pitch.gameOn = false; };
    const Step keeperHolds = [&] { pitch.goalKeeperHasBall = true; };
    const Step loseControl = [&] { rival.team().setController(rival); };
    const Step mateControls = [&] { team.setController(mate); };
    // Each row sets a scene in which the state can work, then takes away one condition it depends
    // on: play stops, the keeper holds the ball, or control goes to someone else.
    const struct {
        State<FieldPlayer>& state;
        Step before, then;
    } cases[] = {
        {the<ChaseBall>(), pass, stopPlay},
        {the<ChaseBall>(), pass, keeperHolds},
        {the<RunToPass>(), pass, stopPlay},
        {the<Intercept>(), pass, keeperHolds},
        {the<Steal>(), pass, stopPlay},
        {the<Steal>(), pass, mateControls},
        {the<ArcToTarget>(), pass, stopPlay},
        {the<ReceiveBall>(), pass, loseControl},
        {the<Avoidance>(), haveBall, loseControl},
        {the<PullAndBreak>(), haveBall, loseControl},
        {the<LateralDribble>(), haveBall, loseControl},
        {the<AutoElasticDribbleToTarget>(), haveBall, loseControl},
        {the<ElasticDribbleAlongPath>(), haveBall, loseControl},
        {the<StopBall>(), haveBall, loseControl},
        {the<AutoPassBall>(), haveBall, keeperHolds},
    };
    for (const auto& [state, before, then] : cases) {
        SCOPED_TRACE(state.Name());
        reset();
        before();
        start(state);
        // Guards the check below: a state that had already failed on entry would otherwise look as
        // if it had noticed the change.
        EXPECT_EQ(hero.taskStatus(), TaskStatus::Running);
        then();
        // Updates the hero alone, so the failure must come at his very next update, with no other
        // movement in between.
        hero.UpdateMine();
        EXPECT_TRUE(hero.IsTaskFailed());
        outcomeOf(hero);
    }
}

TEST_F(States, MeetAPass) {
    // RunToPass ends at the meeting point without taking the ball, while the other three must
    // finish in control of it.
    const struct {
        State<FieldPlayer>& state;
        bool takesBall;
    } cases[] = {{the<RunToPass>(), false}, {the<Intercept>(), true}, {the<Steal>(), true}, {the<ReceiveBall>(), true}};
    for (const auto& [state, takesBall] : cases) {
        SCOPED_TRACE(state.Name());
        reset();
        // The pass starts where the ball lies, so it is moved away first. From (25, -20) to (5,
        // -5) it travels 25 units, time enough for the hero to meet it.
        ball.PlaceAtPosition(at(25, -20));
        passTo(at(5, -5));
        EXPECT_TRUE(succeeds(state));
        EXPECT_TRUE(near(hero.position(), at(5, -5), 4));
        EXPECT_EQ(hero.IsControllingPlayer(), takesBall);
        EXPECT_EQ(AIFunctions::HasPossession(hero), takesBall);
    }
}

TEST_F(States, GetPastAnOpponentOrSucceedAtOnceWithoutOne) {
    // The reach of 8 covers the rival 6 away in a duel, but not the place 43 away where reset puts
    // him.
    the<Avoidance>().distance = the<PullAndBreak>().spotDistance = 8;
    the<PullAndBreak>().breakAngle = 40;
    the<PullAndBreak>().stopDuration = 0.3f;
    for (State<FieldPlayer>* state :
         std::vector<State<FieldPlayer>*>{&the<Avoidance>(), &the<Breakthrough>(), &the<PullAndBreak>()}) {
        SCOPED_TRACE(state->Name());
        reset();
        giveBall(hero);
        start(*state);
        // No step has run yet: without an opponent in reach, the change of state itself completes
        // the task.
        EXPECT_TRUE(hero.IsTaskSuccessed());

        duel();
        start(*state);
        EXPECT_TRUE(runUntil([&] { return hero.position().z < -1; }, 3)) << "he passes on his own side";
        EXPECT_EQ(outcomeOf(hero), TaskStatus::Success);
    }
}

TEST_F(States, ABreakthroughEndsThoughTheSteeringLetsGoEarly) {
    duel();
    hero.maxForce = 100;  // he brakes exactly as the steering asks, and so coasts hardly at all
    // Success alone would not show that he got past, so the next check compares his x with the
    // rival's.
    EXPECT_TRUE(succeeds(the<Breakthrough>()));
    EXPECT_GT(hero.position().x, rival.position().x);
}

TEST_F(States, WhoBreaksWithoutTheBallFetchesIt) {
    the<PullAndBreak>().spotDistance = 8;
    duel();
    start(the<PullAndBreak>());
    // Seek switching on marks the moment he runs without the ball. Moving the ball any earlier
    // would test a different phase, so the test stops here if that never happens.
    ASSERT_TRUE(runUntil([&] { return hero.steering().SeekIsOn(); }));
    ball.PlaceAtPosition(at(-5, 5));
    EXPECT_EQ(outcomeOf(hero), TaskStatus::Success);
    EXPECT_TRUE(AIFunctions::HasPossession(hero));
}

TEST_F(States, TimedStatesLastTheirTime) {
    the<OffsetPursuit>().targetPlayer = the<RivetPursuit>().targetPlayer = rival;
    the<RivetPursuit>().rivetPoint = at(35, 0);
    // The ends follow from the places set by reset. The rivet lies 5 from the rival at (35, 25) on
    // the line to (35, 0), hence (35, 20). The offset lies 8 from him toward the ball, which
    // giveBall leaves at (1, 0).
    const struct {
        State<FieldPlayer>& state;
        double seconds;
        Vector3 end;
    } cases[] = {
        {the<TrapBall>(), 3, at(0, 0)},
        {the<StopBall>(), 1, at(0, 0)},
        {the<RivetPursuit>(), 5, at(35, 20)},
        {the<OffsetPursuit>(), 5, at(35, 25) + 8.0f * normalized(at(1, 0) - at(35, 25))},  // the rival watches the ball
    };
    for (const auto& [state, seconds, end] : cases) {
        SCOPED_TRACE(state.Name());
        reset();
        giveBall(hero);
        const double began = Time::now();
        EXPECT_TRUE(succeeds(state));
        // Measured on the game clock; 0.05 seconds allows two steps of 0.02 either way.
        EXPECT_NEAR(Time::now() - began, seconds, 0.05);
        EXPECT_TRUE(near(hero.position(), end, 0.3f));
    }
}

// He moves the ball sideways along +z while still facing +x. Without wrap it ends more than 2
// units out; with wrap it comes back within that.
TEST_F(States, ALateralDribbleKeepsItsFacingAndTurnsBackOnce) {
    auto& lateral = the<LateralDribble>();
    lateral.duration = 0.5f;
    hero.maxForce = 30;
    for (const bool wrap : {false, true}) {
        reset();
        giveBall(hero);
        lateral.orientation = kForward;
        lateral.wrap = wrap;
        EXPECT_TRUE(succeeds(lateral));
        EXPECT_TRUE(near(hero.Forward(), kRight));
        EXPECT_EQ(ball.position().z > 2, !wrap) << ball.position().z;
    }
}

TEST_F(States, TheMagnetHoldsTheBallAtItsRadius) {
    ball.PlaceAtPosition(at(3, 0));
    start(the<MagnetDribble>());
    // Updating only the hero leaves the ball's velocity as he set it, before a step of the ball
    // can change it. From 3 units ahead it is drawn straight back toward him at 8.
    hero.UpdateMine();
    EXPECT_TRUE(near(ball.velocity(), {-8, 0, 0}));
}

TEST_F(States, RotatingBringsTheBallRoundWhateverTheTargetsHeight) {
    giveBall(hero);
    // The target is 3 high and the hero stands at 0.48, yet the turn must stay level: the expected
    // way is (-1, 0, 1) normalized, with no part in y.
    the<RotateTowardsToTarget>().target = {-2, 3, 2};
    EXPECT_TRUE(succeeds(the<RotateTowardsToTarget>()));
    const Vector3 way = normalized(Vector3(-1, 0, 1));
    EXPECT_TRUE(near(hero.Forward(), way, 0.1f));
    EXPECT_TRUE(near(ball.position(), hero.position() + way, 0.15f));
}

TEST_F(States, PassesReachTheirReceiver) {
    the<AutoPassBall>().forcedTargetPlayer = the<Bezier3PassBall>().receiver = the<CloseFitBreakthrough>().receiver =
        mate;
    for (CurvePassState* curve : std::vector<CurvePassState*>{&the<Bezier3PassBall>(), &the<CloseFitBreakthrough>()}) {
        // The curve starts where giveBall puts the ball, one unit ahead of the hero, rises over
        // the middle point and comes down where the mate is placed below. Change these together.
        curve->start = at(1, 0);
        curve->middle = {10, 4, 0};
        curve->finish = at(20, 10);
    }
    for (State<FieldPlayer>* state : std::vector<State<FieldPlayer>*>{&the<AutoPassBall>(), &the<Bezier3PassBall>(),
                                                                      &the<CloseFitBreakthrough>()}) {
        SCOPED_TRACE(state->Name());
        reset();
        giveBall(hero);
        place(mate, at(20, 10), -kRight);
        EXPECT_TRUE(succeeds(*state));
        // The pass itself must put the receiver into this state; no order is sent to him here.
        EXPECT_EQ(mate.stateMachine().currentState->Name(), "ReceiveBall");
        EXPECT_EQ(outcomeOf(mate), TaskStatus::Success);
        EXPECT_EQ(team.controller(), &mate);
    }
    EXPECT_EQ(the<AutoPassBall>().passType, FunctionType::ShortPass) << "the chosen type stays for the next run";
}

TEST_F(States, APassWaitsForTheCooldownAndMayGoToNobody) {
    giveBall(hero);
    hero.AddActionTime(0.5f);
    the<AutoPassBall>().forcedFail = true;
    the<AutoPassBall>().forcedTargetPoint = at(20, -10);
    start(the<AutoPassBall>());
    // Twenty steps are 0.4 seconds, just short of the 0.5 of the cooldown, so the ball must still
    // be waiting.
    runSteps(20);
    EXPECT_FALSE(ball.passing());
    EXPECT_EQ(outcomeOf(hero), TaskStatus::Success);
    EXPECT_TRUE(near(ball.passingTarget(), at(20, -10)));
    // A pass forced to fail goes to the chosen point and names no receiver.
    EXPECT_EQ(team.receiver(), nullptr);
}

TEST_F(States, ShotsScoreOrMissAsTold) {
    const auto scores = [&](State<FieldPlayer>& shot) {
        reset();
        // Reset leaves this flag as it was, so it is cleared before every shot.
        pitch.paused = false;
        hero.setPosition(at(40, 0));
        giveBall(hero);
        // Goals add up over the shots, so the count is compared with the one before this shot and
        // not with a fixed number.
        const auto before = pitch.opponentGoal->numGoalsScored();
        EXPECT_TRUE(succeeds(shot));
        // The task ends with the kick, and the ball needs these 0.36 seconds of flight before the
        // goal can be counted.
        runSteps(18);
        return pitch.opponentGoal->numGoalsScored() > before;
    };
    the<Shoot>().goaled = false;
    EXPECT_FALSE(scores(the<Shoot>()));
    the<Shoot>().goaled = true;
    EXPECT_TRUE(scores(the<Shoot>()));

    auto& curve = the<Bezier3Shoot>();
    curve.start = at(41, 0);
    curve.middle = {46, 2, 3};
    curve.finish = {52, 2, 0};
    EXPECT_TRUE(scores(curve));

    pitch.goalKeeperHasBall = true;
    start(the<Shoot>());
    EXPECT_TRUE(hero.IsTaskFailed());
}

TEST_F(States, AskingForTheBallIsAnsweredOnlyByWhoHasIt) {
    place(mate, at(15, 5), -kRight);
    // The hero has no ball yet, so the request must leave the mate idle.
    sendOrder(hero, SoccerMessage::PassToMe, Ref<FieldPlayer>(mate));
    EXPECT_EQ(mate.stateMachine().currentState->Name(), "Wait");

    giveBall(hero);
    sendOrder(hero, SoccerMessage::PassToMe, Ref<FieldPlayer>(mate));
    // The pass is aimed at the spot where the mate already stands.
    EXPECT_TRUE(near(mate.steering().target, at(15, 5)));
    EXPECT_EQ(outcomeOf(mate), TaskStatus::Success);
}

TEST_F(States, OrdersTakePlayersOnAndOffThePitch) {
    const auto check = [&](auto& player) {
        // The order of the rows matters: there is no reset between them, so a player enters from
        // where he went out and comes back from the substitutes' place.
        const struct {
            SoccerMessage order;
            Vector3 end;
        } cases[] = {
            {SoccerMessage::ExitPitch, team.exitAccess},
            {SoccerMessage::EnterPitch, player.HomeRegion().center()},
            {SoccerMessage::GotoSubstitude, team.GetSubstitudePosition(player)},
            {SoccerMessage::GotoPitch, player.HomeRegion().center()},
        };
        for (const auto& [order, end] : cases) {
            sendOrder(player, order);
            SCOPED_TRACE(player.stateMachine().currentState->Name());
            // The faster speed applies on the way and must be back to walking pace on arrival,
            // which the last check confirms.
            EXPECT_EQ(player.maxSpeed(), player.sprintVelocity());
            EXPECT_EQ(outcomeOf(player), TaskStatus::Success);
            EXPECT_TRUE(near(player.position(), end, 1));
            EXPECT_EQ(player.maxSpeed(), player.walkVelocity());
        }
    };
    check(mate);
    check(keeper);
}

TEST_F(States, TheKeeperTendsThenInterceptsThenRestarts) {
    ball.PlaceAtPosition(at(-20, 0));
    start(the<TendGoal>());
    runSeconds(4);
    EXPECT_TRUE(near(keeper.position(), at(-47, 0), 0.1f));
    ball.PlaceAtPosition(at(-40, 3));
    // Tending the goal ends in failure when the ball comes close while loose. After the
    // interception below, the same state ends in success.
    EXPECT_EQ(outcomeOf(keeper), TaskStatus::Failure);

    // With a team mate in control there is nothing to intercept, so the state fails. Clearing the
    // controller is what lets the order below succeed.
    team.setController(hero);
    start(the<InterceptBall>());
    EXPECT_EQ(outcomeOf(keeper), TaskStatus::Failure);
    team.setController(nullptr);
    sendOrder(keeper, SoccerMessage::ReceiveBall, kZero);
    EXPECT_EQ(outcomeOf(keeper), TaskStatus::Success);
    start(the<TendGoal>());
    EXPECT_EQ(outcomeOf(keeper), TaskStatus::Success);

    // He faces almost straight back at his own goal, so he has to turn before the ball can go to
    // the hero in the field.
    keeper.SetForward(normalized(Vector3(-1, 0, 0.2f)));
    the<PutBallBackInPlay>().forcedTargetReceiver = hero;
    start(the<PutBallBackInPlay>());
    EXPECT_TRUE(keeper.HasBall());
    // The opponents are sent home as soon as the state begins, before a step has run.
    EXPECT_EQ(rival.stateMachine().currentState->Name(), "ReturnToHomeRegion");
    runSteps(3);
    EXPECT_FALSE(ball.passing()) << "he still faces his own goal";
    EXPECT_EQ(outcomeOf(keeper), TaskStatus::Success);
    EXPECT_EQ(team.receiver(), &hero);
    EXPECT_GT(ball.velocity().x, 10);
    EXPECT_FALSE(pitch.goalKeeperHasBall);
}

TEST_F(States, TheKeeperCarriesTheBallToTheCentreSpotAndGoesHome) {
    ball.PlaceAtPosition(at(-49, 12));
    sendOrder(keeper, SoccerMessage::PickBall);
    // Success is awaited directly because outcomeOf demands a player in a Wait state, and this one
    // finishes in ReturnHome.
    ASSERT_TRUE(runUntil([&] { return keeper.IsTaskSuccessed(); }));
    EXPECT_EQ(keeper.stateMachine().currentState->Name(), "ReturnHome");
    EXPECT_TRUE(keeper.InHomeRegion());
    EXPECT_TRUE(near(ball.position(), pitch.ballOrigin(), 2));
}

TEST_F(States, AKeeperWhoIsCalledAwayLetsGoOfTheBall) {
    for (State<GoalKeeper>* state : std::vector<State<GoalKeeper>*>{&the<PickBall>(), &the<PutBallBackInPlay>()}) {
        giveBall(keeper);
        // The cooldown of 5 seconds far outlasts the single step below, so he still holds the ball
        // when he is called away.
        keeper.AddActionTime(5);
        start(*state);
        runSteps();
        ASSERT_EQ(ball.stickyPlayer(), &keeper);
        sendOrder(keeper, SoccerMessage::Wait);
        EXPECT_EQ(ball.stickyPlayer(), nullptr) << state->Name();
    }
}

TEST_F(States, HaveNowhereToGo) {
    start(the<RunFormation>());  // without a match script no area follows any other
    runSteps(10);
    EXPECT_EQ(hero.taskStatus(), TaskStatus::Running);
    EXPECT_TRUE(near(hero.position(), at(0, 0)));

    EXPECT_TRUE(succeeds(the<RunPath>()));
    giveBall(hero);
    // The hero has the ball, so the failure on entry comes from the empty path and not from a
    // missing ball.
    the<ElasticDribbleAlongPath>().SetPath({});  // the shared state keeps the path of its last switch
    start(the<ElasticDribbleAlongPath>());
    EXPECT_TRUE(hero.IsTaskFailed());
}

TEST(SharedStates, ForgetThePlayersOfAnEndedMatch) {
    // The first Stage is a temporary, and the mate it names belongs to the pitch. Both shared
    // states still refer to him when the next Stage is set up.
    the<AutoPassBall>().forcedTargetPlayer = the<OffsetPursuit>().targetPlayer = Stage().mate;

    Stage next;
    next.hero.stateMachine().ChangeState(the<OffsetPursuit>());
    // A pursuit whose target is gone has nobody to follow and completes on entry.
    EXPECT_TRUE(next.hero.IsTaskSuccessed());
    next.giveBall(next.hero);
    sendOrder(next.hero, SoccerMessage::PassBall);
    runSteps();
    // The receiver is dereferenced in the next line, so a null one has to end the test here.
    ASSERT_NE(next.team.receiver(), nullptr);
    EXPECT_TRUE(next.team.IsPlayerOnthepitch(*next.team.receiver()));
}

}  // namespace
}  // namespace Tarvik
