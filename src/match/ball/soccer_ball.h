#pragma once

#include "behaviour/geometry/bezier3.h"
#include "engine/core/math.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "match/ball/rolling.h"

namespace Engine {
class RigidBody;
}

namespace Tarvik {

class Goal;
class PlayerBase;

/// Whose axes a turn is about.
enum class Space { World, Self };

/// The ball. It rolls and flies under physics, unless it follows a scripted curve or is glued to a player.
/// Its object carries a rigid body and a sphere collider, whose friction is its loss of speed per second.
class SoccerBall final : public Component, public ContactListener {
public:
    Ref<Goal> mineGoal, opponentGoal;  // the second may be left out
    Ref<SceneObject> wallRoot;
    float airHeight = 0.6f;
    float stickyAngle = 15;  // degrees of spin per step on a curve or at a player's feet

    static void Describe(Fields<SoccerBall>& fields);

    Vector3 position() const;
    /// Keeps the velocity.
    void setPosition(Vector3 position);
    /// Where it is, at the height of the players' balance.
    Vector3 groundPosition() const;
    Vector3 velocity() const;
    float Speed() const;
    bool isKinematic() const;
    void setIsKinematic(bool kinematic);
    float boundingRadius() const { return boundingRadius_; }
    bool inTheAir() const { return position().y >= airHeight; }
    bool CanControl() const { return CanControlWithoutAir() && !inTheAir(); }
    bool CanControlWithoutAir() const { return !stickyPlayer() && !bezierRunning_; }

    // Kicks are impulses.
    void Kick(Vector3 direction, float force);
    void Kick(Vector3 force);
    void Pass(Vector3 target, Vector3 force);
    /// Only marks a pass as under way.
    void PassBall(Vector3 target);
    bool passing() const { return passing_; }
    void setPassing(bool passing) { passing_ = passing; }
    Vector3 passingTarget() const { return passingTarget_; }
    void setPassingTarget(Vector3 target) { passingTarget_ = target; }

    /// Stops it dead, ending any curve and any pass.
    void Trap();
    /// Takes up to `maximum` off its speed.
    void TrapByVelocity(float maximum);
    void TrapByForce(float maxForce, float maxTorque);
    void PlaceAtPosition(Vector3 position);
    void Rotate(Vector3 eulerAngles, Space space);
    /// Swings it round the vertical through `point`.
    void RotateAround(Vector3 point, float angle);

    PlayerBase* stickyPlayer() const;
    void StickToPlayer(PlayerBase& player);
    void StickToPlayerWithRotating(PlayerBase& player);
    void UnstickToPlayer();
    /// Only when it is glued to that player.
    void UnstickToPlayer(const PlayerBase& player);

    void RunBezier(Vector3 start, Vector3 middle, Vector3 finish);
    void FinishBezier();
    bool bezierRunning() const { return bezierRunning_; }

    /// Seconds after a kick of that force; -1 when the ball stops short.
    float TimeToCoverDistance(Vector3 from, Vector3 to, float force) const;
    /// Goes on decelerating past the moment at which the ball would stop.
    Vector3 FuturePosition(float time) const;
    static Vector3 AddNoiseToKick(Vector3 ballPos, Vector3 target);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void flyCurve();
    void followCarrier(const PlayerBase& carrier);

    Ref<RigidBody> body_;
    Walls walls_;
    float friction_ = 0;  // an acceleration, so negative
    float mass_ = 1;
    float boundingRadius_ = 0;
    float velocityDragForce_ = 0, restAngularVelocityForce_ = 0, sleepThreshold_ = 0;

    Ref<PlayerBase> stickyPlayer_;
    float stickyRadius_ = 0;
    bool stickyRotating_ = false;

    bool passing_ = false;
    Vector3 passingTarget_;

    Bezier3 curve_;
    bool bezierRunning_ = false;
};

}  // namespace Tarvik
