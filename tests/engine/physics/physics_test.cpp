/*
 * Plays small scenes step by step and checks where a ball ends up, what it met and which errors
 * were raised or logged. `load` builds a scene from JSON text, puts a `Witness` on the ball to
 * note each collision and trigger by the other object's name, and runs two steps. A test then
 * places, kicks or moves the ball, runs further steps and reads its position, its velocity and the
 * witness. `load` has to come before anything else, because it sets the pointers that the other
 * helpers use, and each call sets them anew for the new scene.
 */
#include <gmock/gmock.h>

#include <LinearMath/btAlignedAllocator.h>

#include "engine/core/error.h"
#include "engine/core/scope_exit.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Also the height of the ball's centre when it rests, as the floor's top is at 0.
constexpr float kRadius = 0.48f;

// Collisions and triggers go into one list, in the order in which they are told.
struct Witness : Component, ContactListener {
    std::vector<std::string> met;  // all but the floor
    // Both belong to the latest collision that was not with the floor; triggers leave them
    // unchanged.
    Vector3 arrival, normal;
    std::function<void(Collider&)> react;

    void OnCollisionEnter(const Collision& collision) override {
        if (collision.collider.sceneObject().name() == "Floor") return;
        arrival = collision.arrivalVelocity;
        normal = collision.normal;
        OnTriggerEnter(collision.collider);
    }
    void OnTriggerEnter(Collider& other) override {
        met.push_back(other.sceneObject().name());
        // This comes last because `react` may throw or destroy objects, this witness among them.
        if (react) react(other);
    }
};

struct Ball : testing::Test {
    /// A ball at rest on a floor at the origin, and `more` objects.
    void load(std::string_view more = "", float bounciness = 0.0f) {
        // The floor is 2 high and centred at -1, which puts its top at 0. Doubled braces are
        // literal ones to `fmt`. The comma is added only when more objects follow, since JSON
        // allows none at the end of a list.
        const std::string scene = fmt::format(R"({{"objects": [
            {{"name": "Floor", "position": [0, -1, 0], "components": {{"BoxCollider": {{"size": [400, 2, 400]}}}}}},
            {{"name": "Ball", "position": [0, {0}, 0], "components": {{"RigidBody": {{}},
              "SphereCollider": {{"radius": {0}, "material": {{"dynamicFriction": 7, "bounciness": {1}}}}}}}}}{2}{3}]}})",
                                              kRadius, bounciness, more.empty() ? "" : ",", more);
        Scenes::load("test", DataNode::parse(scene, "test.scene"));
        ball = SceneObject::find("Ball");
        body = &ball->requireComponent<RigidBody>();
        witness = &ball->addComponent<Witness>();
        runSteps(2);
    }

    // Puts the ball there without a journey, so nothing between the old and the new position
    // counts as met.
    void place(Vector3 position, Vector3 velocity = kZero) const {
        ball->transform().setPosition(position);
        body->setVelocity(velocity);
    }
    Vector3 position() const { return ball->transform().position(); }

    SceneObject* ball = nullptr;
    RigidBody* body = nullptr;
    Witness* witness = nullptr;
};

// Its near face is at x = 9.99. A ball at speed 60 covers many times the wall's thickness in one
// step, so looking only at where each step ends would miss it.
constexpr std::string_view kThinWall =
    R"({"name": "Wall", "position": [10, 0, 0], "components": {"BoxCollider": {"size": [0.02, 50, 50]}}})";
constexpr std::string_view kThinTrigger =
    R"({"name": "Line", "position": [10, 0, 0], "components": {"BoxCollider": {"size": [0.02, 50, 50], "isTrigger": true}}})";

TEST_F(Ball, AnAimedPassArrivesOnTimeHoweverItSpins) {
    load();
    const Vector3 way = normalized(Vector3(3, 0, 1));
    for (const float range : {10.0f, 25.0f, 50.0f}) {
        // The travel time is rounded to whole steps first, and the kick is then computed from the
        // rounded time.
        const int steps = static_cast<int>(std::lround((0.05f * range + 0.3f) / Time::kPhysicsStep));
        const float time = static_cast<float>(steps) * Time::kPhysicsStep;
        // The friction of 7 slows the ball by 7 per second, so the way is v * t - 3.5 * t * t,
        // solved here for v. For a range of 10 in 0.8 seconds that is 12.5 + 2.8 = 15.3, and the
        // ball should arrive at 15.3 - 5.6 = 9.7.
        const Vector3 kick = way * (range / time + 3.5f * time);
        place({0, kRadius, 0});
        body->addImpulse(kick);
        // This is backspin, about the level axis across the path. It must not change how far the
        // ball gets.
        body->addTorqueImpulse(cross(kick, kUp));
        runSteps(steps);
        // A step moves the ball at its end speed, which leaves it half a step behind the formula.
        const float lag = 3.5f * time * Time::kPhysicsStep;
        EXPECT_LT(distance(position(), way * range + kUp * kRadius), lag + 0.01f) << range;
        EXPECT_NEAR(length(body->velocity()), length(kick) - 7 * time, 0.01f) << range;
    }
    // The ball did turn, so the spin was not simply ignored.
    EXPECT_NE(ball->transform().rotation(), kNoRotation);
}

TEST_F(Ball, BouncesThenSleepsUntilItsFloorIsTakenAway) {
    load("", 0.5f);
    place({0, 8 + kRadius, 0});
    // Waiting for the ball to rise and then to fall finds the top of the first bounce. Half the
    // speed comes back, and height goes with its square, so 8 gives 2.
    ASSERT_TRUE(runUntil([&] { return body->velocity().y > 1; }));
    ASSERT_TRUE(runUntil([&] { return body->velocity().y < 0; }));
    EXPECT_NEAR(position().y - kRadius, 2.0f, 0.3f);

    ASSERT_TRUE(runUntil([&] { return body->isSleeping(); }, 10));
    EXPECT_NEAR(position().y, kRadius, 0.02f);
    // A sleeping body is not moved by itself; taking the floor away has to wake it, or it would
    // hang in the air.
    SceneObject::find("Floor")->destroyNow();
    runSeconds(1);
    EXPECT_LT(position().y, -3.0f);
}

TEST_F(Ball, NeverPassesAThinWallAndTellsHowFastItArrived) {
    load(kThinWall);
    for (int attempt = 0; attempt < 50; ++attempt) {
        witness->met.clear();
        // The shifted starts let the ball reach the wall at a different point within a step each
        // time.
        place({0.031f * static_cast<float>(attempt), kRadius, 0}, {60, 0, 0});
        runSteps(15);
        ASSERT_LT(position().x, 10.0f) << attempt;
        ASSERT_THAT(witness->met, ElementsAre("Wall")) << attempt;
        // The ball travels about 9.5 at 60, some 0.16 seconds, and friction takes about 1 from its
        // speed on the way.
        EXPECT_NEAR(witness->arrival.x, 59.0f, 0.5f);
        // The normal points from the wall towards the ball.
        EXPECT_NEAR(witness->normal.x, -1.0f, 1e-4f);
    }
}

TEST_F(Ball, EntersATriggerWhenItTravelsThroughButNotWhenPlacedBeyond) {
    load(kThinTrigger);
    const auto& line = SceneObject::find("Line")->addComponent<Witness>();
    // The ball is set down on the far side and later back again, and neither change may count as
    // passing the line at x = 10.
    place({20, kRadius, 0});
    runSteps(3);
    body->setIsKinematic(true);
    place({0, 3, 0});
    runSteps(3);
    EXPECT_THAT(witness->met, IsEmpty());

    // Unlike `place`, this is a movement: the ball goes from 0 to 14 in one step and so enters the
    // line, with the speed that such a step means.
    body->movePosition({14, 3, 0});
    runSteps();
    EXPECT_EQ(position(), Vector3(14, 3, 0));
    EXPECT_NEAR(body->velocity().x, 14 / Time::kPhysicsStep, 0.1f);
    EXPECT_THAT(witness->met, ElementsAre("Line"));
    EXPECT_THAT(line.met, ElementsAre("Ball"));

    body->setIsKinematic(false);
    // From 14 back through 10, now as a dynamic body, which makes the second entry.
    body->setVelocity({-60, 0, 0});
    runSteps(10);
    EXPECT_LT(position().y, 3.0f);
    EXPECT_THAT(witness->met, ElementsAre("Line", "Line"));
}

TEST_F(Ball, StayingInATriggerIsOneEntryWhateverItsKind) {
    load(kThinTrigger);
    place({10, kRadius, 0});
    // Changing the kind while the ball is inside must not look like leaving and entering again.
    for (const bool kinematic : {false, true, false}) {
        body->setIsKinematic(kinematic);
        runSeconds(1);
    }
    EXPECT_THAT(witness->met, ElementsAre("Line"));
}

TEST_F(Ball, AListenerMayThrowOrDestroyEveryCollider) {
    load(kThinTrigger);
    const LogCapture log;
    auto& second = ball->addComponent<Witness>();
    // The first listener's error is logged and must not keep the second from being called, which
    // then destroys the whole scene while contacts are still being told.
    witness->react = [](Collider&) { throw Error("listener failed"); };
    second.react = [](Collider&) {
        for (SceneObject* root : World::roots()) root->destroyNow();
    };
    place({10, kRadius, 0});
    runSteps(3);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("listener failed")));
    EXPECT_THAT(World::roots(), IsEmpty());
}

TEST_F(Ball, TheSameKickEndsInTheSamePlaceInEveryScene) {
    const auto play = [&] {
        load(kThinWall, 0.6f);
        body->addImpulse({40, 9, 7});
        runSteps(200);
        return position();
    };
    const Vector3 first = play();
    // The positions are compared exactly, so nothing from the first scene may influence the
    // second.
    EXPECT_EQ(play(), first);
}

TEST_F(Ball, BulletAllocatesNothingOnceItHasSeenThePlay) {
    load(kThinWall, 0.6f);
    const auto play = [&] {
        place({0, kRadius, 0}, {50, 4, 0});
        runSteps(100);
    };
    // The first play lets Bullet's memory grow to what these moves need; the same play again must
    // manage with that.
    play();
    // Static, because Bullet takes a plain function pointer and the lambda can therefore capture
    // nothing.
    static int allocations;
    allocations = 0;
    btAlignedAllocSetCustom([](std::size_t size) { return ++allocations, std::malloc(size); }, std::free);
    // Null puts Bullet's own allocator back, however the test ends.
    const ScopeExit restore([] { btAlignedAllocSetCustom(nullptr, nullptr); });
    play();
    EXPECT_EQ(allocations, 0);
}

TEST_F(Ball, CastsFindTheNearestColliderOfTheirLayers) {
    load(
        R"({"name": "Far", "layer": "Obstacles", "position": [20, 0, 0], "components": {"BoxCollider": {"size": [2, 4, 2]}}},
            {"name": "Cone", "layer": "Obstacles", "position": [10, 1, 0], "scale": [2, 2, 2],
             "components": {"CapsuleCollider": {"isTrigger": true}}})");
    const std::uint32_t obstacles = LayerMask::of("Obstacles").bits;
    const Vector3 origin{-5, kRadius, 0};
    const auto nameOf = [](const std::optional<CastHit>& hit) {
        return hit ? hit->collider->sceneObject().name() : "";
    };

    // The direction has length 3, yet the distance is in units of the scene. The capsule begins at
    // x = 9, so a sphere of radius 1 touches it with its centre at 8, which is 13 from -5. Being a
    // trigger does not hide it.
    const auto hit = Physics::sphereCast(origin, 1, kRight * 3.0f, 50, obstacles);
    ASSERT_EQ(nameOf(hit), "Cone");
    EXPECT_NEAR(hit->distance, 13.0f, 0.01f);
    EXPECT_LT(distance(hit->point, {9, kRadius, 0}), 0.01f);
    EXPECT_EQ(nameOf(Physics::sphereCast(origin, 1, kRight, 12.9f, obstacles)), "");
    // The sphere overlaps the cone from the start, and such a collider is passed over for the next
    // one.
    EXPECT_EQ(nameOf(Physics::sphereCast({9, kRadius, 0}, 1, kRight, 50, obstacles)), "Far");
    EXPECT_EQ(nameOf(Physics::sphereCast(origin, 0.1f, kRight, 50)), "Ball");

    // The cone is now 1.5 aside with a radius of 1: a sphere of 0.1 passes it, one of 1 does not.
    // No step runs in between, so casts have to see the moved position at once.
    SceneObject::find("Cone")->transform().setPosition({10, 1, 1.5f});
    EXPECT_EQ(nameOf(Physics::sphereCast(origin, 0.1f, kRight, 50, obstacles)), "Far");
    EXPECT_EQ(nameOf(Physics::sphereCast(origin, 1, kRight, 50, obstacles)), "Cone");
}

TEST_F(Ball, OneTooLightToSimulateStopsInsteadOfVanishing) {
    load();
    const LogCapture log;
    // So small a mass is not zero, but its inverse is beyond what a float can hold.
    body->mass = 1e-42f;
    runSteps(3);
    EXPECT_LT(distance(body->transform().position(), Vector3(0, kRadius, 0)), 0.001f);
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("\"Ball\" is beyond")));
}

TEST_F(Ball, NonsenseIsAnErrorThatNamesTheObject) {
    // The capture has to exist before `load`, where these two errors are logged without stopping
    // the scene.
    const LogCapture log;
    load(
        R"({"name": "Ghost", "components": {"RigidBody": {}}}, {"name": "Flat", "components": {"BoxCollider": {"size": [1, 0, 1]}}})");
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("\"Flat\" has no volume"), HasSubstr("\"Ghost\" needs exactly one collider")));
    EXPECT_THAT(errorOf([&] { body->addImpulse({NAN, 0, 0}); }), HasSubstr("\"Ball\""));
    EXPECT_THAT(errorOf([&] { body->movePosition(kOne); }), HasSubstr("not kinematic"));
    // A mass of 0 makes `load` itself throw. It stands last, since the fixture's pointers are not
    // renewed then.
    EXPECT_THAT(errorOf([&] { load(R"({"name": "Air", "components": {"RigidBody": {"mass": 0}}})"); }),
                HasSubstr("mass"));
}

}  // namespace
}  // namespace Engine
