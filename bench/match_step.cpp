// What a physics step of a full match costs, next to Bullet alone with the same ball and walls.

#include <algorithm>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "behaviour/states/movement_states.h"
#include "behaviour/states/pitch_access_states.h"
#include "behaviour/steering/steering_behivor.h"
#include "engine/core/clock.h"
#include "match/ball/soccer_ball.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"
#include "match/teams/soccer_team.h"
#include "support/frames.h"
#include "support/small_pitch.h"
#include "targets.h"

namespace {

using namespace Tarvik;

// Both balls are kicked across the pitch again before they come to rest.
constexpr int kStepsPerKick = 100;
constexpr float kKickSpeed = 30;

// The yardstick: one ball, a floor and four walls in Bullet, with no game code around them.
class BareBullet {
public:
    BareBullet() {
        world_.setGravity({0, -9.81f, 0});
        // The floor's top lies at height 0, as the centre is at -1 and the half height is 1.
        addBox({0, -1, 0}, {100, 1, 100});
        for (const float end : {-1.0f, 1.0f}) {
            // The walls' inner faces are at x = 59 and z = 34 on either side. Each wall reaches
            // past the ends of its neighbours, to 36 and 61, which leaves no gap at the corners.
            addBox({end * 60, 0, 0}, {1, 40, 36});
            addBox({0, 0, end * 35}, {61, 40, 1});
        }
        ball_.getWorldTransform().setOrigin({0, 0.48f, 0});
        // A ball that cannot turn slides, so friction alone brakes it along the floor. Bullet
        // multiplies the friction of both bodies, here 7 / 9.81 by 1, which under this gravity
        // takes 7 m/s off the speed every second.
        ball_.setAngularFactor(0);
        ball_.setFriction(7 / 9.81f);
        // Bullet would otherwise put a slow ball to sleep, and setting a velocity does not wake
        // it.
        ball_.setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(&ball_);
    }

    void play() {
        ball_.setLinearVelocity({0, 0, ball_.getWorldTransform().getOrigin().z() > 0 ? -kKickSpeed : kKickSpeed});
        // With 0 as the most substeps, Bullet makes exactly one step of the given length per call
        // and carries no time over.
        for (int step = 0; step < kStepsPerKick; ++step) world_.stepSimulation(Time::kPhysicsStep, 0);
    }

private:
    void addBox(const btVector3& center, const btVector3& halfSize) {
        // The boxes and the world keep plain pointers, so shapes and boxes live on the heap, where
        // a growing vector does not move them.
        shapes_.push_back(std::make_unique<btBoxShape>(halfSize));
        btCollisionObject& box = *boxes_.emplace_back(std::make_unique<btCollisionObject>());
        box.setCollisionShape(shapes_.back().get());
        box.getWorldTransform().setOrigin(center);
        box.setFriction(1);
        // The mask leaves out other static objects, so touching boxes are never paired with each
        // other.
        world_.addCollisionObject(&box, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
    }

    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> boxes_;
    btSphereShape sphere_{0.48f};
    btRigidBody ball_{1, nullptr, &sphere_, {0.1f, 0.1f, 0.1f}};

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Declared last so that it is destroyed first, while the ball, the boxes and the parts it
    // points to still exist.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

/// Round and round his home, so that he steers, moves and turns in every step.
void runLaps(PlayerBase& player) {
    // The lap is a regular hexagon around this point: corners 60 degrees apart and 8 away, hence
    // sides of 8 as well.
    const Vector3 home = player.position();
    std::vector<Vector3> lap;
    for (int corner = 0; corner < 6; ++corner)
        lap.push_back(home + rotationAbout(kUp, 60.0f * static_cast<float>(corner)) * kForward * 8.0f);

    if (auto* runner = dynamic_cast<FieldPlayer*>(&player)) {
        // RunPath is one object for all players, and the next player overwrites regionArr, so the
        // state has to change right after this.
        RunPath::sharedInstance().regionArr = lap;
        runner->stateMachine().ChangeState(RunPath::sharedInstance());
    } else {
        // Anyone who is not a FieldPlayer has to be a GoalKeeper for this cast to hold. His state
        // is set directly, and the path is then handed to his steering here.
        static_cast<GoalKeeper&>(player).stateMachine().currentState = &GoalKeeperExitPitch::sharedInstance();
        player.steering().FollowPathOn();
        player.steering().AddWaypointPath(lap);
    }
    player.steering().LoopOn();
}

void measureMatch() {
    const SoccerPitch& pitch = Testing::pitchInPlay({.players = 11});
    for (const auto& player : PlayerBase::GetAllPlayer()) runLaps(*player);
    // Mirrors BareBullet::play in speed, number of steps and the turn at z = 0, so that the ratio
    // of two calls is also the ratio of two steps.
    const auto play = [&ball = *pitch.ball] {
        ball.Trap();
        ball.Kick({0, 0, ball.position().z > 0 ? -kKickSpeed : kKickSpeed});
        Testing::runSteps(kStepsPerKick);
    };

    BareBullet bare;
    const double bareSeconds = Bench::secondsPerCall([&] { bare.play(); });
    Bench::atMost("match step / bare Bullet step", Bench::secondsPerCall(play) / bareSeconds, 15);
    // Comes after the timing, whose many calls have already let buffers grow to their size.
    Bench::atMost("allocations in 100 match steps", static_cast<double>(Bench::allocationsOf(play)), 0);

    // Standing players would make the steps look cheap. The target of 22 is twice the 11 asked for
    // above.
    const auto moving =
        std::ranges::count_if(PlayerBase::GetAllPlayer(), [](const auto& player) { return player->Speed() > 1; });
    Bench::atLeast("players moving in those steps", static_cast<double>(moving), 22);
}

BENCH_GROUP(match, measureMatch);

}  // namespace
