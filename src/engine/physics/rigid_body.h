/// An object moved by gravity, impulses and contacts.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Needs exactly one collider on its own object. Writing the transform places the body without sweeping it.
///
/// Spin only turns the object: a contact neither makes spin nor feels it. That keeps the deceleration on the ground
/// constant, which is what lets a kick be aimed.
class RigidBody final : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;             // share of the velocity lost per second
    float angularDrag = 0.5f;      // share of the spin lost per second
    float sleepThreshold = 0.05f;  // a body that stays slower than this comes to rest
    bool useGravity = true;

    /// For a kinematic body, the pace of its last move.
    const Vector3& velocity() const { return velocity_; }
    void setVelocity(const Vector3& velocity);

    /// Radians per second, about a world axis.
    const Vector3& angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const Vector3& angularVelocity);

    /// Both take effect at once, and do nothing to a kinematic body.
    void addImpulse(const Vector3& impulse);
    void addTorqueImpulse(const Vector3& impulse);

    /// A kinematic body goes only where it is moved; it passes through fixed colliders but enters triggers.
    bool isKinematic() const { return kinematic_; }
    void setIsKinematic(bool kinematic);

    /// The kinematic body travels there during the coming step, entering every trigger on its way.
    void movePosition(const Vector3& position);

    bool isSleeping() const;

    void OnEnable() override { takeCollider(); }
    void OnStart() override;
    static void Describe(Fields<RigidBody>& fields);

private:
    friend class Collider;
    friend class PhysicsProxy;

    void takeCollider();
    void wake() { slowTime_ = 0.0f; }
    /// Takes over the solver's result, then applies drag and spin.
    void finishStep(const Vector3& position, const Vector3& velocity);
    void requireFinite(const Vector3& value, const char* what) const;

    Vector3 velocity_ = kZero;
    Vector3 angularVelocity_ = kZero;
    std::optional<Vector3> destination_;
    float slowTime_ = 0.0f;
    bool kinematic_ = false;
};

}  // namespace Engine
