/*
 * Places individual players by hand and checks how they move, turn, see, judge passes, dribble and
 * plan runs. The Players fixture starts a match, clears the opponents away and puts one field
 * player at the origin, facing right, so a test adds just the rivals it needs. Tests of movement
 * first replace the player's state with Coasting, which leaves his own step as the one thing
 * acting on him. The last test uses no fixture, because it needs a script loaded before the pitch.
 */
#include "behaviour/steering/steering_behivor.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "match/match_fixture.h"
#include "match/players/passing_odds.h"

namespace Testing {
namespace {

/// Lets a player move as nothing but his own step moves him.
template <class Kind>
struct Coasting final : State<Kind> {
    void Enter(Kind&) override {}
    void Execute(Kind&) override {}
    void Exit(Kind&) override {}
    bool OnMessage(Kind&, const Telegram&) override { return false; }
    // The player's label shows this name, which the first test reads back.
    std::string_view Name() const override { return "Coasting"; }
};

// The references point into the match that pitchInPlay starts for the test, so they must not be
// used after another pitch is loaded.
class Players : public testing::Test {
protected:
    Players() {
        // The opponents end up far behind the player, out of his view and off the lines of his
        // forward passes.
        sendAway(pitch.opponentTeam());
        stand(player, 0, 0);
    }

    // This must stay the first member: members are initialised in the order of their declaration,
    // and those below are looked up through it.
    SoccerPitch& pitch = pitchInPlay();
    FieldPlayer& player = *pitch.mineTeam().GetFieldPlayer(1);
    PlayerBase& mate = pitch.mineTeam().GetPlayer(2);
    GoalKeeper& keeper = *pitch.mineTeam().goalKeeper();
    PlayerBase& rival = pitch.opponentTeam().GetPlayer(1);
    PlayerBase& secondRival = pitch.opponentTeam().GetPlayer(2);
};

TEST_F(Players, AFieldPlayerSlowsBeforeHeMovesAndAKeeperAfterwards) {
    Coasting<FieldPlayer> coasting;
    Coasting<GoalKeeper> keeperCoasting;
    player.stateMachine().ChangeState(coasting);
    keeper.stateMachine().ChangeState(keeperCoasting);
    // The field player slows from 10 to 8 before he moves, so a step of 0.02 seconds carries him
    // 0.16. The keeper moves first, 0.15 * 0.02 = 0.003, and then his small remaining velocity
    // drops to zero.
    player.velocity = kRight * 10.0f;
    stand(keeper, -40, 0, kForward);
    keeper.velocity = -kRight * 0.15f;

    runSteps();
    EXPECT_TRUE(near(player.position(), {0.16f, kLevel, 0}));
    EXPECT_EQ(player.playerState->text, "Coasting");
    EXPECT_NEAR(keeper.position().x, -40.003f, 1e-4);
    EXPECT_EQ(keeper.velocity, kZero);
    EXPECT_TRUE(near(keeper.Forward(), kRight)) << "towards the ball";
}

TEST_F(Players, FaceAsTheirModeSaysWhileTheirLabelsLieStill) {
    Coasting<FieldPlayer> coasting;
    player.stateMachine().ChangeState(coasting);
    pitch.ball->PlaceAtPosition({0, kLevel, -9});

    player.EnableTrackingTarget({-9, kLevel, 0});
    // Turning takes several steps, so 20 are run and a small tolerance is left.
    runSteps(20);
    EXPECT_TRUE(near(player.Forward(), -kRight, 0.02f));
    // The label keeps its offset of 3 along the world's x and goes on facing down, although the
    // player has turned round.
    EXPECT_TRUE(near(player.playerState->transform().position(), {3, kLevel, 0}));
    EXPECT_TRUE(near(player.playerName->transform().forward(), -kUp));

    // Tracking the ball takes over from the target set above; the ball lies towards negative z.
    player.setTrackingBall(true);
    runSteps(20);
    EXPECT_TRUE(near(player.Forward(), -kForward, 0.02f));

    // With automatic orientation off, running towards positive z does not turn him away from the
    // ball.
    player.setAutoOrient(false);
    player.velocity = kForward * 9.0f;
    runSteps(2);
    EXPECT_TRUE(near(player.Forward(), -kForward, 0.02f));
}

TEST_F(Players, WaitOutTheCooldownOfTheirAction) {
    // A trap costs no waiting. A shot blocks him through the twelfth step and frees him at the
    // thirteenth, between 0.24 and 0.26 seconds.
    player.AddCDTime(FunctionType::Trap);
    EXPECT_TRUE(player.ReadyForNextAction());
    player.AddCDTime(FunctionType::Shot);
    runSteps(12);
    EXPECT_FALSE(player.ReadyForNextAction());
    runSteps();
    EXPECT_TRUE(player.ReadyForNextAction());
}

TEST_F(Players, SeeWithinAConeAndAReach) {
    stand(rival, 9, 0);
    stand(secondRival, 0, 5);
    // The two-argument form takes a cone and a squared reach, with the limit itself excluded: a
    // rival 9 away has 81, which passes 100 but not 81. The one-argument form takes a plain
    // distance and looks in every direction, so it also counts the rival at the side.
    EXPECT_EQ(player.OpponentsInView(0.5f, 100), 1);
    EXPECT_EQ(player.OpponentsInView(0.5f, 81), 0);
    EXPECT_EQ(player.OpponentsInView(10.0f), 2);
    EXPECT_FALSE(player.IsThreatened()) << "the near one is not in front";
    EXPECT_EQ(player.GetOpponentInView(0.5f, 100), &rival);

    // The two exchange places. A nearer opponent outside the cone still hides a later one when he
    // comes earlier in the team; above, the nearer one came later and hid nobody.
    stand(rival, 0, 5);
    stand(secondRival, 9, 0);
    EXPECT_EQ(player.GetOpponentInView(0.5f, 100), nullptr) << "the nearer one comes first and hides him";
}

TEST_F(Players, ReckonTheOddsOfAPassFromTheRaceToItsLine) {
    stand(mate, 20, 0);
    // The mate stays at x = 20 and just the rival moves from row to row. Odds of 1 mean that he
    // cannot spoil the pass, 0 that he surely does.
    const struct {
        float x, z;
        Vector3 heading;
        FunctionType type;
        float odds;
    } cases[] = {
        {-1, 0, kRight, FunctionType::ShortPass, 1},           // behind the passer
        {26, 0, -kRight, FunctionType::ShortPass, 1},          // far beyond the target
        {22, 0, -kRight, FunctionType::ShortPass, 0},          // just beyond it
        {10, 0, kRight, FunctionType::ShortPass, 0},           // in the way
        {10, 0, kRight, FunctionType::HighPass, 0.6f},         // under it
        {10, 15, -kForward, FunctionType::ShortPass, 0.65f},   // 0.85 s against 1 s
        {10, 15, kForward, FunctionType::ShortPass, 0.9f},     // and he has to turn
        {15, 23, -kForward, FunctionType::HighPass, 0.3125f},  // where it drops
        {21, 0, -kRight, FunctionType::LongPass, 1},           // played short of him, to x = 16
    };
    for (const auto& [x, z, heading, type, odds] : cases) {
        stand(rival, x, z, heading);
        EXPECT_NEAR(PassingOdds(player).GetPassingOdds(mate, type), odds, 1e-4) << x << ", " << z;
    }
    // The rival still stands at x = 21, where the last row left him, now 4 units beyond the mate.
    stand(mate, 17, 0);
    EXPECT_EQ(PassingOdds(player).GetPassingOdds(mate, FunctionType::HighPass), 0);
}

TEST_F(Players, PassToTheSafestAndThenTheNearestButRarelyBack) {
    PlayerBase& third = pitch.mineTeam().GetPlayer(3);
    stand(keeper, -5, 0);
    stand(mate, 30, 0);
    stand(third, 40, 0);
    stand(pitch.mineTeam().GetPlayer(4), 45, 0);
    sendAway(pitch.opponentTeam());
    // Far along z, the opponents are off the line z = 0 on which the passes run, backwards as well
    // as forwards.
    for (const auto& other : pitch.opponentTeam().allMemeber()) stand(*other, 0, 900);

    FunctionType type = FunctionType::None;
    // With every pass open, the nearest of the three mates ahead wins. The keeper is nearer still
    // at 5 units, but is passed over when the method chooses the type itself.
    EXPECT_EQ(player.GetBestReceiver(&type), &mate);
    EXPECT_EQ(type, FunctionType::ShortPass);
    EXPECT_EQ(player.GetBestReceiver(FunctionType::ShortPass), &keeper) << "a given type knows no keepers";

    // The rival blocks the ground line to all three mates ahead, so the receiver stays the same
    // and the type changes to a pass over him.
    stand(rival, 12, 0);
    EXPECT_EQ(player.GetBestReceiver(&type), &mate);
    EXPECT_EQ(type, FunctionType::HighPass);
}

TEST_F(Players, DrawTheBallToTheirFeet) {
    pitch.ball->PlaceAtPosition({1.5f, kLevel, 0});
    // The pull points from the ball to the player. It reaches the full 8 at a distance of 2 but 4
    // at 1.5, and the x of -3 below opposes the ball's own speed of 3.
    EXPECT_TRUE(near(player.MagnetDribble(8, 0.1f), {-4, 0, 0}));
    pitch.ball->PlaceAtPosition({0, kLevel, 2});
    pitch.ball->Kick({3, 0, 0});
    EXPECT_TRUE(near(player.MagnetDribble(8, 0.1f), {-3, 0, -8}));
}

TEST_F(Players, PlanAnArcThatStopsShortOfTheOpponentsBack) {
    stand(rival, 10, 0, -kRight);
    // A circle of radius 5 round a rival 10 away is touched at acos(5 / 10) = 60 degrees from its
    // nearest point. That leaves 120 to his back, and 60 + 96 = 156.
    player.Breakthough(rival, 5);
    EXPECT_EQ(player.steering().WaypointLength(), 5);
    // From the tangent, 60 degrees round, four fifths of the remaining 120.
    EXPECT_TRUE(near(player.steering().target, rival.position() + rotationAbout(kUp, 156) * kRight * -5.0f));

    player.steering().FollowPathOn();
    // With a radius of 12 the player already stands inside the circle, where no tangent exists,
    // and the path has one waypoint fewer.
    player.Breakthough(rival, 12);
    EXPECT_EQ(player.steering().WaypointLength(), 4);
}

TEST_F(Players, TheKeeperKnowsHisGoal) {
    // The point lies 16 units in front of the goal line at x = -50.
    EXPECT_TRUE(near(keeper.putbackPoint(), {-34, kLevel, 0}));
    pitch.ball->PlaceAtPosition({0, kLevel, 15});
    // The target stays on the goal line and follows the ball sideways by less than the ball's own
    // 15 units.
    EXPECT_TRUE(near(keeper.GetRearInterposeTarget(), {-50, kLevel, 8}));
}

TEST(UsersPlayer, TakesHisNumberNameAndGlowAlong) {
    useMatchScript({roundOf(true, {groupOf({1}, 1)})});
    SoccerPitch& pitch = loadPitch();
    PlayerBase& own = pitch.mineTeam().GetPlayer(2);
    PlayerBase& standIn = pitch.mineTeam().GetPlayer(4);
    const auto describe = [](const PlayerBase& player) {
        // Frames run before the reading so that labels and marks can catch up with the change.
        runFrames();
        const Transform& marks = player.transform().child(1);
        return fmt::format("{} {} {}", player.playerNumber(), player.playerName->text,
                           marks.childCount() == 1 ? marks.child(0).sceneObject().name() : "-");
    };
    EXPECT_EQ(describe(own), "2 我 MyGlow");

    pitch.setCurrentPlayer(&standIn);
    // The two players exchange numbers, so the former owner now shows 4 and has lost the glow.
    EXPECT_EQ(describe(own), "4 4 -");
    EXPECT_EQ(describe(standIn), "2 我 MyGlow");

    pitch.RestoreMainPlayer();
    // The second call checks that restoring an already restored player changes nothing.
    pitch.RestoreMainPlayer();
    EXPECT_EQ(describe(own), "2 我 MyGlow");
    EXPECT_EQ(describe(standIn), "4 4 -");
}

}  // namespace
}  // namespace Testing
