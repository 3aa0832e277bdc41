/*
 * Checks how the ball moves: rolling under friction, bouncing, flying along a curve and being
 * carried. Most tests kick or place the ball on a loaded pitch, run a number of physics steps and
 * compare its place or speed with a worked value. The last test loads a small scene of its own, in
 * which a player may or may not take the ball.
 */
#include "engine/physics/rigid_body.h"
#include "engine/scene/data_node.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "match/ball/prototype.h"
#include "match/ball/rolling.h"
#include "match/match_fixture.h"
#include "match/pitch/goal.h"

namespace Testing {
namespace {

class Ball : public testing::Test {
protected:
    SoccerPitch& pitch = pitchInPlay();
    SoccerBall& ball = *pitch.ball;
};

TEST(Rolling, TakesAsLongAsFrictionSays) {
    // Height is ignored, so the way is 16. The final speed is the root of 10² - 2·2·16 = 36, that
    // is 6, and losing 4 at 2 a second takes 2 seconds.
    EXPECT_FLOAT_EQ(timeToRoll(kZero, {16, 99, 0}, 10, -2), 2);
    // Here 10² - 2·2·25 is 0: the ball would only just stop there, and that counts as not
    // arriving.
    EXPECT_EQ(timeToRoll(kZero, {25, 0, 0}, 10, -2), -1);
    EXPECT_FLOAT_EQ(timeToRoll(kZero, {25, 0, 0}, 10, 0), 2.5f);
}

TEST_F(Ball, RollsAsItPredicts) {
    const Vector3 target{24, kLevel, 18};
    const float seconds = ball.TimeToCoverDistance(ball.position(), target, 22);
    ball.Kick(target - ball.position(), 22);
    EXPECT_TRUE(near(ball.FuturePosition(seconds), target, 0.01f));
    // A physics step lasts 0.02 seconds. The simulated ball is allowed more error than the formula
    // above.
    runSteps(static_cast<int>(std::lround(seconds / 0.02f)));
    EXPECT_TRUE(near(ball.position(), target, 0.3f));
}

TEST_F(Ball, ComesOffAWallAsFastAsItArrived) {
    ball.PlaceAtPosition({0, kLevel, 30});
    // The speed is 50 in the direction (0.6, 0, 0.8). The wall turns the z part round, and only
    // 1.4 of the speed is gone after ten steps.
    ball.Kick({30, 0, 40});
    runSteps(10);
    EXPECT_TRUE(near(ball.velocity(), Vector3(0.6f, 0, -0.8f) * 48.6f, 0.5f));
}

TEST_F(Ball, LosesHalfItsSpeedAgainstEitherFrame) {
    for (const float end : {-1.0f, 1.0f}) {
        ball.PlaceAtPosition({end * 49.01f, kLevel, 8.2f});
        ball.Kick({end * 2, 0, 10});
        runSteps(2);
        EXPECT_NEAR(ball.velocity().z, 4.4f, 0.5) << "half of what friction leaves, at end " << end;
    }
}

TEST_F(Ball, FliesACurveIntoTheGoalAndRollsOn) {
    ball.RunBezier(ball.position(), {25, 12, 15}, {53, 2, 0});
    runSteps(10);
    // While the curve leads the ball, its body is kinematic, so forces do not move it. At the end
    // it becomes an ordinary body again and keeps its speed.
    EXPECT_TRUE(ball.isKinematic());
    EXPECT_TRUE(ball.inTheAir());
    ASSERT_TRUE(runUntil([&] { return !ball.bezierRunning(); }));
    EXPECT_FALSE(ball.isKinematic());
    EXPECT_GT(ball.velocity().x, 10);
    EXPECT_EQ(pitch.opponentGoal->numGoalsScored(), 1);
}

TEST_F(Ball, ATrapEndsCurveAndPass) {
    ball.RunBezier(ball.position(), {10, kLevel, 5}, {20, kLevel, 0});
    ball.PassBall({20, 9, 0});
    // The pass target is put at the ball's own level, whatever height was asked for.
    EXPECT_TRUE(near(ball.passingTarget(), {20, kLevel, 0}));
    runSteps(5);
    ball.Trap();
    const Vector3 trappedAt = ball.position();
    runSteps(20);
    EXPECT_TRUE(near(ball.position(), trappedAt, 0.05f));
    EXPECT_FALSE(ball.isKinematic() || ball.passing());
}

TEST_F(Ball, StaysWithItsCarrierUntilHeLetsGo) {
    PlayerBase& carrier = pitch.mineTeam().GetPlayer(1);
    pitch.paused = true;
    stand(carrier, 10, 10, kForward);
    ball.StickToPlayer(carrier);
    // Only the carrier can let go, so this call from another player changes nothing.
    ball.UnstickToPlayer(pitch.mineTeam().GetPlayer(2));
    runSeconds(3);
    // The ball is held 1.99 in front of a carrier who stands at z 10 and faces forward.
    EXPECT_TRUE(near(ball.position(), {10, kLevel, 11.99f}, 0.02f));

    ball.UnstickToPlayer(carrier);
    // The former carrier walks off and the ball must stay behind.
    stand(carrier, 0, 0);
    runSeconds(1);
    EXPECT_TRUE(near(ball.position(), {10, kLevel, 11.99f}, 0.02f));
}

TEST(Prototype, APlayerTakesOnlyABallThatMeetsHisFront) {
    // Loads the scene afresh for each direction, puts the ball 3 units away and kicks it back at
    // speed 5, so it arrives after about 0.6 seconds. It counts as taken when it has a controller
    // and lies just in front of the player, who faces forward.
    const auto takesBallFrom = [](Vector3 direction) {
        Scenes::load("prototype", DataNode::parse(R"({"objects": [
            {"name": "Walls"},
            {"name": "Player", "components": {
                "RigidBody": {"useGravity": false, "mass": 100}, "SphereCollider": {}, "Player": {"soccer": "/Ball"}}},
            {"name": "Ball", "position": [0, 0, 9], "components": {
                "RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.3}, "Soccer": {},
                "MySoccerBall": {"wallRoot": "/Walls"}}}]})",
                                                  "prototype"));
        const SceneObject& ball = *SceneObject::find("Ball");
        ball.requireComponent<MySoccerBall>().PlaceAtPosition(direction * 3.0f);
        ball.requireComponent<MySoccerBall>().Kick(-direction, 5);
        runSeconds(1);
        return ball.requireComponent<Soccer>().controller && near(ball.transform().position(), {0, 0.2f, 0.9f}, 0.1f);
    };
    EXPECT_TRUE(takesBallFrom(kForward));
    EXPECT_FALSE(takesBallFrom(kRight));
}

}  // namespace
}  // namespace Testing
