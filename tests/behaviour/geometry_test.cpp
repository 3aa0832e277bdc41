/*
 * Checks the number and plane helpers with inputs small enough to work out by hand. Several tests
 * walk a table and name the failing row in the message. Ground geometry lies in x and z, so the y
 * of a two-dimensional vector stands for z. The curve moves through its own Run calls, while the
 * regulator needs runSteps to advance the game clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "behaviour/geometry/bezier3.h"
#include "behaviour/geometry/complex.h"
#include "behaviour/geometry/intersections.h"
#include "behaviour/geometry/my_math.h"
#include "behaviour/geometry/regulator.h"
#include "behaviour/geometry/waypoint_path.h"
#include "engine/core/error.h"
#include "support/frames.h"
#include "support/near.h"

namespace Tarvik {
namespace {

using namespace Testing;

TEST(MyMath, TolerancesAndClamps) {
    EXPECT_TRUE(MyMath::Zero(0.0001f));
    EXPECT_FALSE(MyMath::Zero(0.00011f));
    EXPECT_TRUE(MyMath::SqrZero(1e-8f));
    EXPECT_TRUE(near(MyMath::Normalize({0.005f, 0, 0}, kForward), kForward));
    EXPECT_TRUE(near(MyMath::Normalize({0.02f, 0, 0}, kForward), kRight));
    EXPECT_FLOAT_EQ(MyMath::NormalizedClamp(15, 10, 20), 0.5f);
    EXPECT_FLOAT_EQ(MyMath::NormalizedClamp(25, 10, 20), 1.0f);
    // The length 5 is cut to 2, a factor of 0.4. With the limits 8 and 10 the same vector comes
    // back unchanged, so a short one is not stretched.
    EXPECT_TRUE(near(MyMath::ClampMagnitude({3, 0, 4}, 2), {1.2f, 0, 1.6f}));
    EXPECT_TRUE(near(MyMath::ClampMagnitude({3, 0, 4}, 8, 10), {3, 0, 4}));
    EXPECT_TRUE(MyMath::PowerOfTwo(0) && MyMath::PowerOfTwo(8) && !MyMath::PowerOfTwo(6));
}

TEST(MyMath, TurnsAreLeftHanded) {
    EXPECT_TRUE(near(MyMath::RotateAroundOrigin({0, 2, 1}, 90), {1, 2, 0}));
    EXPECT_EQ(MyMath::Sign(kForward, kRight), -1);
    EXPECT_EQ(MyMath::Sign(kRight, kForward), 1);
    // The point is turned but not shifted: its z of 3 becomes x, and its x of 1 becomes -1 on z.
    EXPECT_TRUE(near(MyMath::PointToLocalSpace({1, 2, 3}, {5, 0, 5}, {9, 0, 5}, kUp), {3, 2, -1}));
}

TEST(Line, NormalPointsAtTheOrigin) {
    const Line3 wall({0, 0, 10}, {10, 0, 10});
    EXPECT_TRUE(near(wall.direction(), kRight));
    // Of the two perpendiculars, the normal is the one facing the origin, here -z from a wall at z
    // = 10. A line through the origin has no such side and gets zero.
    EXPECT_TRUE(near(wall.normal(), -kForward));
    EXPECT_TRUE(near(Line3({-1, 0, 0}, {1, 0, 0}).normal(), kZero));
}

TEST(Line, MeasuresPoints) {
    // t is the unclamped projection in lengths of the line, and closest is the same value held to
    // 0..1. For (13, 0, 4) t is 1.3 and closest 1, so the distance counts from the end at x = 10:
    // 3 along and 4 across make 5.
    const Line3 line(kZero, {10, 0, 0});
    const struct {
        Vector3 point;
        float distance, t, closest, side;
    } cases[] = {
        {{5, 0, 3}, 3, 0.5f, 0.5f, -1}, {{5, 0, -3}, 3, 0.5f, 0.5f, 1}, {{-2, 0, 0}, 2, -0.2f, 0, 1},
        {{13, 0, 4}, 5, 1.3f, 1, -1},   {{4, 0, 0}, 0, 0.4f, 0.4f, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", c.point.x, c.point.z));
        float t = 0;
        EXPECT_NEAR(line.GetDistanceToPoint(c.point, t), c.distance, 1e-3);
        EXPECT_FLOAT_EQ(t, c.t);
        EXPECT_FLOAT_EQ(line.GetClosestToPoint(c.point), c.closest);
        EXPECT_EQ(line.GetSide(c.point), c.side);
    }
    EXPECT_FLOAT_EQ(Line3(kRight, kRight).GetDistanceToPoint({4, 0, 4}), 5);
    EXPECT_EQ(Line2({0, 0}, {1, 0}).GetSide({1, -1}), 1);
}

TEST(Intersections, CrossingTouchingAndCollinear) {
    // An end that merely touches the other line is no crossing. A collinear overlap splits the
    // overloads: the one with a point in the plane and the one with a distance alone return true,
    // the others false.
    const struct {
        const char* what;
        Line2 ab, cd;
        bool crosses, withCollinearRule;
        Vector2 at;
    } cases[] = {
        {"crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true, true, {1, 1}},
        {"off centre", {{0, 0}, {10, 0}}, {{2, -1}, {2, 9}}, true, true, {2, 0}},
        {"touching", {{0, 0}, {1, 1}}, {{0, 2}, {2, 0}}, false, false, {}},
        {"short of it", {{0, 0}, {10, 0}}, {{2, 1}, {2, 9}}, false, false, {}},
        {"parallel", {{0, 0}, {10, 0}}, {{-5, 5}, {15, 5}}, false, false, {}},
        {"collinear", {{1, 1}, {3, 3}}, {{2, 2}, {4, 4}}, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The outputs start at 9 to show that they are written even without a crossing, when they
        // must come back as zero.
        Vector2 inPlane{9, 9};
        Vector3 onGround{9, 9, 9};
        float dist = 9;
        EXPECT_EQ(MyMath::LineIntersection2D(c.ab, c.cd), c.crosses);
        EXPECT_EQ(MyMath::LineIntersection2D(c.ab, c.cd, inPlane), c.withCollinearRule);
        EXPECT_EQ(inPlane, c.at);
        EXPECT_EQ(MyMath::LineIntersectionOnGround(c.ab, c.cd), c.crosses);
        EXPECT_EQ(MyMath::LineIntersectionOnGround(c.ab, c.cd, dist), c.withCollinearRule);
        EXPECT_EQ(MyMath::LineIntersectionOnGround(c.ab, c.cd, dist, onGround), c.crosses);
        EXPECT_TRUE(near(onGround, {c.at.x, 0, c.at.y}));
        EXPECT_FLOAT_EQ(dist, length(c.at));
    }
}

TEST(Bezier3, AFlightIsRaisedToTheSlowestLaunch) {
    Bezier3 curve(kZero, {10, 0, 0}, {20, 0, 0}, 0);
    // Covering 20 in 1.3 seconds while losing 4.81 per second takes (20 + 2.405 * 1.69) / 1.3 =
    // 18.51.
    EXPECT_NEAR(curve.GetVelocity(1.3f), 18.51f, 0.01f);

    curve.Prepare();
    int steps = 0;
    while (curve.Run()) ++steps;
    // The launch speed of 0 is raised to 60. The flight covers 18.95 in 0.32 seconds and would
    // cover 20.12, past the end, in 0.34. So the 17th call, for 0.32, is the last to succeed, and
    // the position stays there while Velocity already reads the clock at 0.34.
    EXPECT_EQ(steps, 17);
    EXPECT_TRUE(near(curve.CurrentPosition(), {60 * 0.32f - 2.405f * 0.32f * 0.32f, 0, 0}));
    EXPECT_TRUE(near(curve.Velocity(), {60 - 4.81f * 0.34f, 0, 0}));
    EXPECT_TRUE(near(curve.getPosition(0.1f), {6 - 0.02405f, 0, 0}));
    EXPECT_TRUE(near(curve.getPosition(2), {20, 0, 0}));
}

TEST(Bezier3, BendsAndLeavesAlongItsLastChord) {
    Bezier3 curve(kZero, {10, 0, 10}, {20, 0, 0}, 0);
    EXPECT_TRUE(near(curve.GetPoint(0.5f), {10, 0, 5}));
    EXPECT_TRUE(near(normalized(curve.Velocity()), normalized(Vector3(1, 0, -1)), 0.03f));

    curve.Set(kZero, {0.2f, 0, 0}, {0.5f, 0, 0}, 0);
    curve.Prepare();
    EXPECT_FALSE(curve.Run()) << "too short for one chord";
}

TEST(Complex, ArithmeticRootsAndText) {
    const Complex z(3, 4);
    // A fractional exponent is cut to its whole part, so 2.9 squares z: 9 - 16 + 24i.
    const struct {
        const char* what;
        Complex actual, expected;
    } cases[] = {
        {"product", z * Complex(1, -2), {11, -2}},
        {"quotient", Complex(11, -2) / z, {1, -2}},
        {"from a float", 1 - z, {-2, -4}},
        {"whole power", z ^ 2.9f, {-7, 24}},
        {"cube root", Complex::Root(8, 3)[0], 2},
        {"second cube root", Complex::Root(8, 3)[1], {-1, 1.7320508f}},
        {"square root", Complex::Sqrt(-4)[0], {0, 2}},
        {"exp of log", Complex::Exp(Complex::Log(z)), z},
        {"sine", Complex::Sin({1, 1}), {1.2984576f, 0.6349639f}},
        {"cosine", Complex::Cos({1, 1}), {0.8337300f, -0.9888977f}},
    };
    for (const auto& [what, actual, expected] : cases) EXPECT_LT((actual - expected).magnitude(), 1e-4f) << what;

    EXPECT_EQ(z.ToString(), "3+4i");
    EXPECT_EQ(Complex(3, -4).ToString(), "3-4i");
    EXPECT_EQ(Complex(0, -2).ToString(), "-2i");
    EXPECT_EQ(Complex(1.5f).ToString(), "1.5");
}

TEST(Quartic, FindsTheRealPartsOfTheRoots) {
    // Coefficients run from the fourth power down to the constant. A complex pair gives its real
    // part twice, but not when the three middle coefficients are zero: 2x^4 - 32 lists -2 and 2
    // without a 0 for ±2i, and x^4 lists its fourfold root once.
    const struct {
        std::array<float, 5> k;
        std::vector<float> roots;
    } cases[] = {
        {{1, 0, -5, 0, 4}, {-2, -1, 1, 2}},
        {{2, -22, 82, -122, 60}, {1, 2, 3, 5}},
        {{1, -5, 10, -10, 4}, {1, 1, 1, 2}},  // 1, 2 and 1 ± i
        {{1, -4, 6, -4, 1}, {1, 1, 1, 1}},
        {{2, 0, 0, 0, -32}, {-2, 2}},
        {{1, 0, 0, 0, 0}, {0}},
        {{1, 0, 0, 0, 3}, {}},
    };
    for (const auto& [k, expected] : cases) {
        auto roots = MyMath::Quartic(k[0], k[1], k[2], k[3], k[4]);
        std::ranges::sort(roots);
        ASSERT_EQ(roots.size(), expected.size()) << "e = " << k[4];
        for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], expected[i], 1e-2) << "e = " << k[4];
    }
}

TEST(WaypointPath, EndsOrLoops) {
    const std::array points{kRight, kUp, kForward};
    for (const bool looped : {false, true}) {
        WaypointPath path(points, looped);
        // Two moves lead to the last of three points. The third wraps to the first, or returns
        // false and stays on the last.
        EXPECT_TRUE(path.MoveNext() && path.MoveNext() && path.IsLast());
        EXPECT_EQ(path.MoveNext(), looped);
        EXPECT_EQ(path.Finished(), !looped);
        EXPECT_EQ(path.CurrentWaypoint(), looped ? kRight : kForward);
    }
    const WaypointPath empty;
    EXPECT_TRUE(empty.Finished());
    EXPECT_THROW(empty.CurrentWaypoint(), Error);
}

TEST(Regulator, LimitsTheRate) {
    // A rate of 10 asks for 0.1 seconds between runs, which is five steps of 0.02. Gaps of five
    // steps give 50 runs in 250 steps and gaps of six give 42, hence the bounds. Rate 0 sets no
    // limit, and a negative rate never runs.
    const struct {
        float rate;
        int fewest, most;
    } cases[] = {{10, 42, 50}, {0, 250, 250}, {-1, 0, 0}};
    for (const auto& [rate, fewest, most] : cases) {
        Regulator regulator(rate);
        int runs = 0;
        for (int step = 0; step < 250; ++step, runSteps()) runs += regulator.Ready();
        EXPECT_TRUE(runs >= fewest && runs <= most) << runs << " runs in 5 seconds at rate " << rate;
    }
}

}  // namespace
}  // namespace Tarvik
