/// An enabled collider as Bullet knows it.
#pragma once

#include <cstdint>
#include <memory>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace Engine {

class Collider;
class RigidBody;
class Simulation;

/// The components hold the truth between steps; a proxy hands it to Bullet before a step and takes the result back.
class PhysicsProxy {
public:
    enum class Role { Fixed, Kinematic, Dynamic };

    explicit PhysicsProxy(Collider& collider);
    PhysicsProxy(const PhysicsProxy&) = delete;
    PhysicsProxy& operator=(const PhysicsProxy&) = delete;
    ~PhysicsProxy();

    static PhysicsProxy& of(const btCollisionObject& object) {
        return *static_cast<PhysicsProxy*>(object.getUserPointer());
    }

    Collider& collider() const { return collider_; }
    btRigidBody& native() { return native_; }
    Role role() const { return role_; }
    bool isTrigger() const { return !native_.hasContactResponse(); }

    /// Where the object's transform puts the shape now.
    btTransform pose() const;

    /// The velocity with which the running slice began.
    const Vector3& arrivalVelocity() const { return arrivalVelocity_; }

    void attach(RigidBody& body);

    /// Takes in a new role, or a placement made through the transform. True when there was one.
    bool catchUp();

    // The rest is for proxies that are not fixed.

    bool isAwake() const;
    void wake();

    /// Answers into how many slices the step must be cut for this body to pass through nothing.
    std::int32_t beginStep();
    /// `progress` is the share of the step that is done when the slice ends.
    void beginSlice(float progress);
    void endStep();

private:
    Role wantedRole() const;
    void assume(Role role);
    void place();

    Collider& collider_;
    Ref<RigidBody> body_;
    std::shared_ptr<Simulation> simulation_;
    std::unique_ptr<btCollisionShape> shape_;
    btRigidBody native_;
    Role role_ = Role::Fixed;
    float safeTravel_;
    std::uint32_t placedVersion_ = 0;
    Vector3 stepOrigin_ = kZero;
    Vector3 arrivalVelocity_ = kZero;
};

}  // namespace Engine
