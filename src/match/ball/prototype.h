/// A playground for steering a ball by hand. These components work only where a scene places them; a match has none.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "match/ball/rolling.h"

namespace Tarvik {

class Soccer;

/// Driven by the input axes; takes the ball by touching it from the front.
class Player final : public Component, public ContactListener {
public:
    Ref<Soccer> soccer;
    float rotationScale = 5;
    float thrust = 1500;
    float controlAngle = 30;  // degrees either side of straight ahead
    float radius = 0.9f;

    static void Describe(Fields<Player>& fields);

    RigidBody& rigidbody() const { return *body_; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<RigidBody> body_;
    float controlCosine_ = 1;
};

/// A ball that stays in front of the player who has taken it.
class Soccer final : public Component {
public:
    Ref<Player> controller;

    RigidBody& rigidbody() const { return *body_; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<RigidBody> body_;
};

/// A ball whose kicks set its velocity outright, whatever its mass.
class MySoccerBall final : public Component, public ContactListener {
public:
    Ref<SceneObject> wallRoot;

    static void Describe(Fields<MySoccerBall>& fields);

    void Kick(Vector3 direction, float force);
    void Trap();
    void PlaceAtPosition(Vector3 position);
    float TimeToCoverDistance(Vector3 from, Vector3 to, float force) const;
    Vector3 FuturePosition(float time) const;
    static Vector3 AddNoiseToKick(Vector3 ballPos, Vector3 target);

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<RigidBody> body_;
    Walls walls_;
    float friction_ = 0;
};

}  // namespace Tarvik
