/*
 * Pins the numbers behind the players' decisions: possession, choice of player, passes, speed
 * bands, dribbling, detours and steering. Each test places the shared stage's players and ball by
 * hand, calls one decision function and compares the result with worked values. Several tests move
 * a player or add a cone halfway through, so the order of their steps matters.
 */
#include <array>

#include <gmock/gmock.h>

#include "behaviour/decisions/closest_players.h"
#include "behaviour/decisions/dribbling.h"
#include "behaviour/decisions/obstacles.h"
#include "behaviour/decisions/passing.h"
#include "behaviour/decisions/possession.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "stage.h"

namespace Tarvik {
namespace {

using namespace AIFunctions;
using namespace Testing;

struct Decisions : ::testing::Test, Stage {
    void addObstacle(Vector3 position) {
        SceneObject& cone = SceneObject::create("Cone");
        cone.setLayer(Layers::byName("Obstacles"));
        cone.transform().setPosition(position);
        cone.addComponent<SphereCollider>();
    }
};

TEST_F(Decisions, Possession) {
    // The first four cases bracket the reach along x: 2 holds and 2.1 does not, -0.6 holds and
    // -0.7 does not. The last two lie within that reach and fail by the ball's height and by its
    // speed.
    const struct {
        Vector3 ballAt;
        float speed;
        bool has;
    } cases[] = {
        {at(2, 0), 0, true},      {at(2.1f, 0), 0, false},  {at(-0.6f, 0), 0, true},
        {at(-0.7f, 0), 0, false}, {{1, 0.7f, 0}, 0, false}, {at(1, 0), 101, false},
    };
    for (const auto& [ballAt, speed, has] : cases) {
        ball.PlaceAtPosition(ballAt);
        ball.Kick(kRight, speed);
        EXPECT_EQ(HasPossession(hero), has) << ballAt.x;
    }
}

TEST_F(Decisions, ClosestPlayers) {
    mate.setPosition(at(5, 0));
    EXPECT_THAT(GetClosestPlayers(team, kZero, 2), ::testing::UnorderedElementsAre(&hero, &mate));
    EXPECT_TRUE(GetClosestPlayers(team, kZero, 0).empty());
    // Asking for more players than there are returns the five that exist.
    EXPECT_EQ(GetClosestPlayers(team, kZero, 9).size(), 5U);

    keeper.setPosition(at(30, 0));
    rival.setPosition(at(25, 0));
    // The keeper is 5 from the rival and the mate 20, so the flag alone decides between them.
    EXPECT_EQ(GetClosestOpponent(rival, true), &keeper);
    EXPECT_EQ(GetClosestOpponent(rival, false), &mate);
}

TEST_F(Decisions, PassVelocities) {
    // The short pass over 14 leaves at 17.5, which is 1.25 times the distance, unless the power is
    // lower, as in the third case. A high pass onto the ball's own spot still rises.
    const struct {
        FunctionType type;
        Vector3 target;
        float power;
        Vector3 velocity;
    } cases[] = {
        {FunctionType::ShortPass, at(14, 0), 40, {17.5f, 0, 0}},
        {FunctionType::HighPass, at(14, 0), 40, {14, 4.755f, 0}},
        {FunctionType::ShortPass, at(14, 0), 10, {10, 0, 0}},
        {FunctionType::HighPass, at(0, 0), 40, {0, 1.3215f, 0}},
    };
    ball.PlaceAtPosition(at(0, 0));
    for (const auto& [type, target, power, velocity] : cases)
        EXPECT_TRUE(near(GetPass(hero, type, power, target), velocity));
}

TEST_F(Decisions, APassGoesToWhomThePasserFacesAndLeadsHim) {
    ball.PlaceAtPosition(at(0, 0));
    keeper.setPosition(at(20, 0));
    mate.setPosition(at(14, 5));
    // The mate is nearer, at about 14.9, but off to the side, while the keeper stands 20 away
    // straight along x. The last argument decides which of them is chosen.
    EXPECT_EQ(&GetPass(hero, FunctionType::ShortPass, 20, nullptr, kZero).targetPlayer, &mate);
    EXPECT_EQ(&GetPass(hero, FunctionType::ShortPass, 20, nullptr).targetPlayer, &keeper);

    // A long pass to a standing keeper lands 4 beyond him, and 28 beyond with the larger last
    // argument.
    EXPECT_TRUE(near(GetPass(hero, FunctionType::LongPass, 40, &keeper, kZero).passTarget, at(24, 0)));
    EXPECT_TRUE(near(GetPass(hero, FunctionType::LongPass, 40, &keeper, {25, 0, 0}).passTarget, at(48, 0)));
    keeper.velocity = {0, 0, 10};
    // At 10 along z, a lead of 13 is 1.3 seconds of his run.
    EXPECT_TRUE(near(GetPass(hero, FunctionType::ShortPass, 40, &keeper, kZero).passTarget, at(20, 13)));
}

TEST_F(Decisions, SpeedBands) {
    // A wanted speed is raised to that of its band: 3.5 still counts as idle, and 3.6 already
    // gives 8.
    const struct {
        float wanted, speed;
        VelocityType band;
    } cases[] = {
        {3.5f, 3.5f, VelocityType::Idle},
        {3.6f, 8, VelocityType::Dribble},
        {8.4f, 10, VelocityType::Walk},
        {12, 16, VelocityType::Sprint},
    };
    for (const auto& [wanted, speed, band] : cases) {
        // Reset for each case, so that a band left over from the one before cannot satisfy the
        // check.
        VelocityType vt{};
        EXPECT_EQ(RangeVelocity(hero.property(), wanted, vt), speed);
        EXPECT_EQ(vt, band);
    }
}

TEST_F(Decisions, ADribblerBendsAwayFromAnOpponent) {
    const DribbleMovement free = GetBestDribbleMovement(pitch, hero);
    EXPECT_TRUE(near(free.desiredDirection, kRight));
    EXPECT_EQ(free.touchForce, hero.property().dribbleSprintForce);

    rival.setPosition(at(0, 5));  // at half his range he pushes with 1 against the goal's 4.05
    EXPECT_TRUE(near(GetBestDribbleMovement(pitch, hero).desiredDirection, normalized(Vector3(4.05f, 0, -1))));

    const std::array nearGoal{ForceSpot{.origin = {0.5f, 0, 0}, .power = 3}};
    // Half a unit from the spot the result is 8 towards it, half of the 16 passed in and more than
    // the spot's power of 3.
    EXPECT_TRUE(near(GetForceFieldMovement(nearGoal, kZero, 16, 1), {8, 0, 0}));
}

TEST_F(Decisions, ADetourPassesOnThePlayersSideAndIsBounded) {
    // With a clear path there is one point, 2 short of the target as the last argument asks. The
    // assertion guards the index on the next line.
    ASSERT_EQ(ObstacleAvoidance(hero, at(20, 0), 2).size(), 1U);
    EXPECT_TRUE(near(ObstacleAvoidance(hero, at(20, 0), 2)[0], at(18, 0)));

    // The cone's middle lies at 0.5 on one side of the straight line, so the detour goes round the
    // other side, at -1.
    addObstacle(at(10, 0.5f));
    const auto detour = ObstacleAvoidance(hero, at(20, 0), 0);
    ASSERT_GE(detour.size(), 2U);
    EXPECT_TRUE(near(detour.front(), at(10, -1), 0.05f));
    EXPECT_TRUE(near(detour.back(), at(20, 0)));

    // A cone on the target itself leaves no clear way to it, so the search has to stop at its
    // bound.
    addObstacle(at(20, 0));
    EXPECT_LE(ObstacleAvoidance(hero, at(20, 0), 0).size(), 33U);
}

TEST_F(Decisions, AnObstacleAheadOverridesTheOtherBehaviours) {
    hero.maxForce = 100;
    hero.steering().target = at(20, 0);
    hero.steering().SeekOn();
    hero.steering().ObstacleAvoidanceOn();
    EXPECT_TRUE(near(hero.steering().Calculate(), {10, 0, 0}));
    addObstacle(at(5, 0.5f));
    // The cone gives -0.9 along x and about -1.47 along z. The seek's 10 from the check above no
    // longer shows in the sum.
    EXPECT_TRUE(near(hero.steering().Calculate(), {-0.9f, 0, -(3.5f / 7.5f + 1)}, 0.05f));
}

}  // namespace
}  // namespace Tarvik
