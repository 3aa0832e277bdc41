/*
 * Checks the steering forces in numbers, first one behaviour at a time, then the wall feeler, then
 * two behaviours sharing one budget. Calculate adds up what the switched-on behaviours ask for, as
 * far as the player's maxForce allows, so that limit is set before the call.
 */
#include <functional>

#include "behaviour/steering/steering_forces.h"
#include "stage.h"

namespace Tarvik {
namespace {

using namespace Testing;

struct Steerings : ::testing::Test, Stage {};

TEST_F(Steerings, EachBehaviourAsksForItsForce) {
    hero.maxForce = 100;
    place(mate, at(0, 4), kForward);
    place(rival, at(-20, 0), kForward);
    ball.PlaceAtPosition(at(0, -1.5f));

    using Steer = SteeringBehivor&;
    // Wherever the point aimed at lies 1.5 away, the force is 5: the interpose point is 3 from the
    // ball at z = -1.5 toward z = 6, and the rivet is 2.5 from the mate at z = 4.
    const struct {
        const char* what;
        Vector3 target;
        std::function<void(Steer)> switchOn;
        Vector3 force;
    } cases[] = {
        {"seek", at(3, 4), [](Steer s) { s.SeekOn(); }, {6, 0, 8}},
        {"seek in the dead zone", at(0.3f, 0), [](Steer s) { s.SeekOn(); }, kZero},
        {"flee", at(3, 4), [](Steer s) { s.FleeOn(); }, {-6, 0, -8}},
        {"arrive from near", at(1.5f, 0), [](Steer s) { s.ArriveOn(); }, {5, 0, 0}},
        {"arrive from far", at(30, 0), [](Steer s) { s.ArriveOn(); }, {10, 0, 0}},
        {"pursue a ball at rest", kZero, [](Steer s) { s.PursuitOn(); }, {0, 0, -5}},
        {"interpose", at(0, 6), [](Steer s) { s.InterposeOn(3); }, {0, 0, 5}},
        {"offset", kZero, [&](Steer s) { s.OffsetPursuitOn(mate, {1.5f, 0, -4}); }, {5, 0, 0}},
        {"rivet", kZero, [&](Steer s) { s.RivetPursuitOn(mate, at(0, -50), 2.5f); }, {0, 0, 5}},
        {"evade", kZero, [&](Steer s) { s.PrepareOffsetPursuit(rival, kZero), s.EvadeOn(); }, {10, 0, 0}},
        {"separation", kZero, [](Steer s) { s.SeparationOn(); }, {0, 0, -0.25f}},
        {"alignment", kZero, [](Steer s) { s.AlignmentOn(); }, {-1, 0, 1}},
        {"last way-point", kZero, [](Steer s) { s.FollowPathOn(), s.AddWaypoint(at(3, 0)); }, {5, 0, 0}},
        {"way-point reached", kZero, [](Steer s) { s.FollowPathOn(), s.AddWaypoint(at(0.5f, 0)); }, kZero},
    };
    for (const auto& c : cases) {
        // A steering object of its own for each row keeps earlier switches out of the sum.
        SteeringBehivor steering(hero, pitch, ball);
        steering.target = c.target;
        c.switchOn(steering);
        EXPECT_TRUE(near(steering.Calculate(), c.force)) << c.what;
    }
}

TEST_F(Steerings, AWallPushesBackByAsMuchAsTheFeelerIsThroughIt) {
    hero.setPosition(at(44, 0));
    EXPECT_TRUE(near(normalized(Steering::WallAvoidance(hero, pitch.boundary(), 10)), -kRight, 0.02f));
    // The feeler reaches from 44 to 54 and the boundary is at 50, so it is 4 through. A feeler of
    // 5 stops at 49 and gives nothing.
    EXPECT_NEAR(length(Steering::WallAvoidance(hero, pitch.boundary(), 10)), 4, 1e-3);
    EXPECT_EQ(Steering::WallAvoidance(hero, pitch.boundary(), 5), kZero);
}

TEST_F(Steerings, LaterBehavioursGetWhatIsLeftOfTheBudget) {
    SteeringBehivor& steering = hero.steering();
    ball.PlaceAtPosition(at(0, 30));
    steering.ArriveOn();
    steering.PursuitOn();
    const struct {
        float budget;
        Vector3 force;
    } cases[] = {{7, {5, 0, 2}}, {2, {2, 0, 0}}, {0, kZero}};
    // Lengths are spent in turn: of 7, arriving takes 5 along x and pursuit gets the remaining 2
    // along z. With 2, arriving is cut short and pursuit gets none.
    for (const auto& [budget, force] : cases) {
        hero.maxForce = budget;
        steering.target = at(1.5f, 0);
        EXPECT_TRUE(near(steering.Calculate(), force)) << budget;
    }

    hero.velocity = kRight;
    steering.ArriveOff();
    EXPECT_EQ(hero.velocity, kRight);
    steering.PursuitOff();
    EXPECT_EQ(hero.velocity, kZero) << "the last behaviour to go stops him";
}

}  // namespace
}  // namespace Tarvik
