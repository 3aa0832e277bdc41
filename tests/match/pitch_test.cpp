/*
 * Builds small pitches with the fixture's helpers and checks the ground that a match is played on:
 * region numbering, limits, messages for absent parts, parameters, goals, camera and fade. A test
 * loads its scene, lets time pass through runSteps or runSeconds, and then compares positions,
 * numbers or error texts. Fifty steps make a second, so expected values that change with time
 * depend on the number of steps run before them. The coordinates follow from a pitch of 100 by 60
 * units centred on the origin and from the ball's rest height of 0.48.
 */
#include <functional>
#include <set>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/trees/behavior_tree.h"
#include "match/match_fixture.h"
#include "match/pitch/black_screen.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_camera_follower.h"
#include "match/pitch/soccer_param.h"
#include "match/pitch/soccer_parameter.h"

namespace Testing {
namespace {

TEST(Grid, RefusesAnAbsurdSize) {
    const LogCapture log;
    // Just the horizontal count is overridden, so the 5 in the expected message is the pitch's own
    // vertical count.
    loadGround("SoccerPitch", R"("numRegionsHorizontal": 2147483647)", "{}");
    runSteps();
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("cannot have 2147483647 by 5 regions")));
}

// Ten columns of five regions, each 10 by 12 units, are numbered along z first and then along x.
// Region 6 is therefore column 1, row 1, with its centre at x = -35, z = -12.
TEST(Grid, CountsRowsWithinColumns) {
    const SoccerPitch& pitch = loadPitch();
    const Region& first = pitch.GetRegion(0);
    EXPECT_TRUE(near(first.leftBottom(), {-50, kLevel, -30}));
    EXPECT_TRUE(near(first.rightTop(), {-40, kLevel, -18}));
    EXPECT_TRUE(near(pitch.GetRegionCenter(49), {45, kLevel, 24}));
    for (std::int32_t id = 0; id < 50; ++id) EXPECT_EQ(pitch.GetRegionId(pitch.GetRegionCenter(id)), id);
    // Flipping a region mirrors both axes: 49 - 6 = 43, which is column 8, row 3. Flipping a
    // coordinate mirrors x alone: (-35, -12) becomes (35, -12), in column 8, row 1, and 8 * 5 + 1
    // = 41.
    EXPECT_EQ(pitch.FlipRegion(6), 43);
    EXPECT_EQ(pitch.CoordinateToRegion(pitch.FlipCoordinate(pitch.RegionToCoordinate(6))), 41);
    EXPECT_THAT(errorOf([&] { pitch.GetRegion(50); }), HasSubstr("50"));

    // A point on the region's edge does not count as inside. Halfsize takes a quarter of the width
    // of 10 off either side, which moves the limit from -50 to -47.5, between the two probes at
    // -47.6 and -47.4.
    EXPECT_FALSE(first.Inside({-50, 0, -24}, RegionModifier::Normal));
    EXPECT_TRUE(first.Inside({-47.6f, 0, -24}, RegionModifier::Normal));
    EXPECT_FALSE(first.Inside({-47.6f, 0, -24}, RegionModifier::Halfsize));
    EXPECT_TRUE(first.Inside({-47.4f, 0, -24}, RegionModifier::Halfsize));
}

TEST(Pitch, KnowsItsSpotsSidesAndLimits) {
    const SoccerPitch& pitch = loadPitch();
    EXPECT_TRUE(near(pitch.kickOffPosition(), {0, kLevel, 1.8f}));
    // The inner limits lie 2 units inside the pitch: 50 - 2 = 48 and -30 + 2 = -28.
    EXPECT_EQ(pitch.ClampInnerH(99), 48);
    EXPECT_EQ(pitch.ClampInnerV(-99), -28);
    // The four borders form a closed loop, the last ending where the first starts.
    EXPECT_TRUE(near(pitch.boundary().GetBorder(3).finish(), pitch.boundary().GetBorder(0).start()));
    EXPECT_TRUE(pitch.IsRightOfPitch({-9, 0, 0}, {9, 0, 0}));
    EXPECT_FALSE(pitch.IsRightOfPitch({-50, 0, -30}, {50, 0, 30}));

    std::set<std::int32_t> draws;
    // Both ends of the range can be drawn. With four equally likely values, 100 draws miss one of
    // them with a chance of about 4 * 0.75^100, or 1e-12.
    for (int i = 0; i < 100; ++i) draws.insert(pitch.RandomRange(0, 3));
    EXPECT_THAT(draws, ElementsAre(0, 1, 2, 3));
}

TEST(Pitch, NamesWhatItsSceneLacksOnce) {
    const LogCapture log;
    loadGround("SoccerPitch", "",
               R"({"variables": {"KeymovementGroupBehaviorList": {"SharedExternalBehaviorList": []}}})");
    // Several steps run so that an error repeated on every step would show up as more than one
    // entry.
    runSteps(5);
    EXPECT_THAT(log.errors, ElementsAre(testing::ContainsRegex("mine(SubstitudeRoot|ExitAccess|PitchAccess)")));
}

TEST(Pitch, NamesWhatItNoLongerHas) {
    SoccerPitch& pitch = pitchInPlay();
    PlayerBase& player = pitch.mineTeam().GetPlayer(1);
    // She is never put into a team, so whatever a player reaches through his team has to fail with
    // her name.
    const PlayerBase& stranger = SceneObject::create("Stranger").addComponent<FieldPlayer>();
    const TeamBase goalless(nullptr, nullptr, pitch, TeamType::Opponent);
    pitch.cameraFollower().destroyNow();
    pitch.blackScreen().destroyNow();
    pitch.behaviorTree().destroyNow();
    // The ball goes together with its scene object, while the calls above destroy single
    // components. The table's lambdas run after all of this, so they meet the pitch without its
    // parts.
    pitch.ball->sceneObject().destroyNow();

    const struct {
        std::function<void()> follow;
        const char* message;
    } cases[] = {
        {[&] { stranger.team(); }, "The player Stranger has no team"},
        {[&] { stranger.Pitch(); }, "The player Stranger has no team"},
        {[&] { stranger.Ball(); }, "The player Stranger has no team"},
        {[&] { player.Ball(); }, "The pitch's ball is missing"},
        {[&] { goalless.homeGoal(); }, "Team Opponent has no home goal"},
        {[&] { goalless.opponentGoal(); }, "Team Opponent has no goal to attack"},
        {[&] { pitch.cameraFollower(); }, "The main camera's SoccerCameraFollower is missing"},
        {[&] { pitch.blackScreen(); }, "The main camera's BlackScreen is missing"},
        {[&] { pitch.behaviorTree(); }, "The pitch's BehaviorTree is missing"},
    };
    for (const auto& [follow, message] : cases) EXPECT_EQ(errorOf(follow), message);
}

TEST(Parameters, BecomeSquaresAndCosines) {
    const float walkVelocity = SoccerParam::walkVelocity;
    auto& parameter = SceneObject::create("Parameters").addComponent<SoccerParameter>();
    // The parameters are static and outlive any one component, hence the comparison with the value
    // read before the component existed.
    EXPECT_EQ(SoccerParam::walkVelocity, walkVelocity) << "without an asset";

    parameter.soccerAsset = makeAsset<SoccerParameterData>();
    parameter.soccerAsset->NumSupportSpotsZ = 4;
    parameter.ReloadParameter();
    // The asset holds plain distances and degrees, and reloading derives the stored forms: 324 is
    // 18 squared, 0.9848 the cosine of 10 degrees and 0.866 the sine of 60.
    EXPECT_EQ(SoccerParam::SqrPlayerComfortZone, 324);
    EXPECT_NEAR(SoccerParam::CosineOfMaxHalfDribblingAngle, 0.9848, 1e-4);
    EXPECT_NEAR(SoccerParam::SineOfMaxHalfKickingAngle, 0.866, 1e-3);
    // The asset's count along Z arrives under the name that ends in Y.
    EXPECT_EQ(SoccerParam::NumSupportSpotsY, 4);
    EXPECT_EQ(PlayerProperty::GetDefaultAttacker().dribbleSprintForce, 1.5f);
}

TEST(Goals, ShrinkTheirMouthByTheBallWhicheverWayTheyFace) {
    const SoccerPitch& pitch = pitchInPlay();
    for (const auto& [goal, x] : {std::pair{pitch.mineGoal, -50.0f}, {pitch.opponentGoal, 50.0f}}) {
        // Posts 8 units from the middle move in by the ball's 0.48, giving 7.52. The minimum post
        // has the lower z at both ends of the pitch, although the goals face opposite ways.
        EXPECT_TRUE(near(goal->minPost(), {x, 0.48f, -7.52f}));
        EXPECT_TRUE(near(goal->goalCenter(), {x, 2.5f, 0}));
        EXPECT_TRUE(near(goal->groundCenter(), {x, kLevel, 0}));
    }
}

TEST(Goals, OfferTargetsThatFillTheRightBox) {
    const SoccerPitch& pitch = pitchInPlay();
    // With a scale of 0.5 the box shrinks about its centre: heights 0.48 to 4.52 become 2.5 plus
    // or minus 1.01. A ball at z = -9 or 9 gives mirrored boxes, and a shot meant to miss lands
    // beyond the post, at z from 12 to 16.
    const struct {
        float ballZ;
        bool goaled;
        float scale;
        bool forward, backward;
        Vector3 min, max;
    } cases[] = {
        {0, true, 1, false, false, {50, 0.48f, -7.52f}, {50, 4.52f, 7.52f}},
        {0, true, 0.5f, true, true, {49.04f, 1.49f, -3.76f}, {49.04f, 3.51f, 3.76f}},
        {-9, true, 1, false, true, {50, 0.48f, -4.77f}, {50, 2.5f, 2.75f}},
        {9, true, 1, false, true, {50, 0.48f, -2.75f}, {50, 2.5f, 4.77f}},
        {0, false, 1, false, false, {50, 1, 12}, {52, 4, 16}},
    };
    for (const auto& shot : cases) {
        // The starting bounds are inverted so that the first target replaces both.
        Vector3 min(1000), max(-1000);
        for (int i = 0; i < 2000; ++i) {
            const Vector3 target =
                pitch.mineTeam().Shoot({0, 0, shot.ballZ}, 1, shot.goaled, shot.scale, shot.forward, shot.backward);
            min = glm::min(min, target);
            max = glm::max(max, target);
        }
        // Random extremes approach the box's limits without quite reaching them, which the
        // tolerance of 0.06 allows for.
        EXPECT_TRUE(near(min, shot.min, 0.06f)) << "case " << &shot - cases;
        EXPECT_TRUE(near(max, shot.max, 0.06f)) << "case " << &shot - cases;
    }
}

TEST(MatchCamera, FollowsAtItsHeightAndGlidesOnRequest) {
    const SoccerPitch& pitch = pitchInPlay();
    SoccerCameraFollower& camera = pitch.cameraFollower();
    camera.SetPosition({80, 60 + kLevel, 0});
    runSteps();
    // One step closes a hundredth of the gap to x = 0: 80 - 0.8 = 79.2.
    EXPECT_TRUE(near(camera.transform().position(), {79.2f, 60 + kLevel, 0}));

    PlayerBase& player = pitch.mineTeam().GetPlayer(1);
    camera.SetFollowTargetPlayer(player);
    // Fifteen seconds are 750 steps, and 0.99^750 leaves about a two-thousandth of the gap, well
    // within the tolerance of 0.1.
    runSeconds(15);
    EXPECT_TRUE(near(camera.transform().position(), player.position() + kUp * 60.0f, 0.1f));

    camera.MoveTo({10, 20, 30}, 1);
    int steps = 0;
    // The cap of 100 steps ends the loop even if the glide does not. One second of gliding should
    // take about 50.
    for (; camera.moving() && steps < 100; ++steps) runSteps();
    EXPECT_NEAR(steps, 50, 1);
    EXPECT_TRUE(near(camera.transform().position(), {10, 20, 30}, 0.5f));
}

TEST(MatchCamera, ZoomsGraduallyWithTheBallsSpeed) {
    const SoccerPitch& pitch = pitchInPlay();
    pitch.cameraFollower().maxZoomFactor = 1;
    pitch.ball->Kick({45, 0, 0});
    runSteps(50);
    // The field of view narrows from 60 to 48 degrees, read after a second because the zoom does
    // not jump there.
    EXPECT_NEAR(pitch.soccerCamera->fieldOfView, 60 * 0.8f, 0.01);
}

TEST(Fade, TakesItsDurationEachWayAndThenSwitchesOff) {
    SoccerPitch& pitch = pitchInPlay();
    BlackScreen& fade = pitch.blackScreen();
    EXPECT_FALSE(fade.isEnabled());

    pitch.FadeIn();
    runSeconds(0.5);
    // Half of the one-second fade has passed. The next 0.6 seconds carry it beyond its end, and
    // IsFadeIn reports true from then on.
    EXPECT_NEAR(fade.OnRenderImage()->color().r, 0.5, 0.001);
    EXPECT_FALSE(pitch.IsFadeIn());
    runSeconds(0.6);
    EXPECT_TRUE(pitch.IsFadeIn());

    pitch.FadeOut();
    runSeconds(0.9);
    EXPECT_FALSE(pitch.CheckFadeOut());
    runSeconds(0.2);
    EXPECT_TRUE(pitch.CheckFadeOut());
    // The component is enabled just for the fades and is off again once the fade out has finished.
    EXPECT_FALSE(fade.isEnabled());
}

}  // namespace
}  // namespace Testing
