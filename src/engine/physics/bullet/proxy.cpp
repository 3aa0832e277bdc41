/*
 * Ties one collider to one Bullet body and keeps the two in agreement. Between steps, `catchUp`
 * carries changes of the transform or the role over to Bullet. In a step, `beginStep` sets the
 * body up and says how many slices it needs, `beginSlice` runs before each slice, and `endStep`
 * writes place and velocity back to the `RigidBody`. The proxy plays one of three roles: fixed
 * without an active `RigidBody`, otherwise kinematic or dynamic.
 */
#include "engine/physics/bullet/proxy.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// A body that travels less than its own half width in a slice never gets its centre past a surface, however thin.
// Unlike Bullet's own swept motion, slices keep the bounce of a fast body and let it enter triggers.
constexpr float kSafeShareOfHalfWidth = 0.8f;
// Bounds the work that one fast body can cause. Past this count, the slices get longer than the
// safe travel.
constexpr float kMaxSlices = 64.0f;

float halfWidthOf(const Solid& solid) {
    return std::min({solid.halfSize.x, solid.halfSize.y, solid.halfSize.z});
}

std::unique_ptr<btCollisionShape> makeShape(const Collider& collider) {
    const Solid solid = collider.solid();
    const Vector3& half = solid.halfSize;
    // Rejects a collider that is flat along any axis, which would also make the safe travel zero,
    // by which `beginStep` divides.
    if (!(halfWidthOf(solid) > 0.0f))
        throw Error("the {} of \"{}\" has no volume", collider.typeName(), collider.sceneObject().path());

    if (solid.form == Solid::Form::Sphere) return std::make_unique<btSphereShape>(half.x);
    if (solid.form == Solid::Form::Box) return std::make_unique<btBoxShape>(toBullet(half));
    // Bullet wants the height between the centres of the two caps: a radius of 0.5 and a half
    // height of 1 give 1, for a capsule 2 high in all.
    return std::make_unique<btCapsuleShape>(half.x, 2.0f * (half.y - half.x));
}

}  // namespace

PhysicsProxy::PhysicsProxy(Collider& collider)
    : collider_(collider),
      simulation_(Simulation::obtain()),
      shape_(makeShape(collider)),
      native_(0.0f, nullptr, shape_.get()),
      safeTravel_(halfWidthOf(collider.solid()) * kSafeShareOfHalfWidth) {
    // Leads from a Bullet body, which is all that a contact names, back to its proxy.
    native_.setUserPointer(this);
    // Keeps the world from setting its own gravity on the body, as `beginStep` chooses it for each
    // body.
    native_.setFlags(BT_DISABLE_WORLD_GRAVITY);
    native_.setFriction(collider.material.dynamicFriction / Physics::kGravity);
    native_.setRestitution(collider.material.bounciness);
    if (collider.isTrigger)
        native_.setCollisionFlags(native_.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    place();
    // Comes last, so that a constructor that throws, as for a shape without volume, leaves nothing
    // registered.
    simulation_->add(*this);
}

PhysicsProxy::~PhysicsProxy() {
    simulation_->remove(*this);
}

btTransform PhysicsProxy::pose() const {
    const Transform& transform = collider_.transform();
    const bool isRound = shape_->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    // The body sits at the collider's centre, not at the transform's position. Turning a sphere
    // changes nothing, so its rotation is left out.
    return btTransform(toBullet(isRound ? kNoRotation : transform.rotation()),
                       toBullet(transform.transformPoint(collider_.center)));
}

void PhysicsProxy::attach(RigidBody& body) {
    body_ = body;
}

bool PhysicsProxy::catchUp() {
    const Role role = wantedRole();
    // The version tells whether the transform has changed since it was last placed, without
    // comparing poses.
    if (role == role_ && placedVersion_ == collider_.transform().version()) return false;

    place();
    if (role != role_) assume(role);
    // Bullet looks for pairs by bounding box, and would go on looking for the moved body at its
    // old place.
    simulation_->world().updateSingleAabb(&native_);
    return true;
}

// Needs an attached `RigidBody`, as do `wake`, `beginStep` and `endStep`: none of them tests for
// one.
bool PhysicsProxy::isAwake() const {
    return !body_->isSleeping();
}

void PhysicsProxy::wake() {
    body_->wake();
}

std::int32_t PhysicsProxy::beginStep() {
    RigidBody& body = *body_;
    place();
    stepOrigin_ = fromBullet(native_.getWorldTransform().getOrigin());

    if (role_ == Role::Kinematic) {
        const Vector3 position = collider_.transform().position();
        // The velocity that covers the way to the destination in exactly one step; without a
        // destination it is zero.
        body.velocity_ = (body.destination_.value_or(position) - position) / Time::kPhysicsStep;
    } else {
        const btVector3 noInertia(0.0f, 0.0f, 0.0f);  // which Bullet takes for "cannot be turned"
        native_.setMassProps(body.mass, noInertia);
        native_.setGravity({0.0f, body.useGravity ? -Physics::kGravity : 0.0f, 0.0f});
    }
    native_.setLinearVelocity(toBullet(body.velocity_));

    const float travel = length(body.velocity_) * Time::kPhysicsStep;
    // With a safe travel of 0.4, a way of 1 gives ceil(2.5) = 3 slices. `fmax` and `fmin` pass
    // over NaN, so even a broken velocity gives a count from 1 to 64 and the cast stays defined.
    return static_cast<std::int32_t>(std::fmin(std::fmax(std::ceil(travel / safeTravel_), 1.0f), kMaxSlices));
}

void PhysicsProxy::beginSlice(float progress) {
    // Kept from before the solver changes it, since contact notices report the speed at which a
    // body arrived, not the one after the bounce.
    arrivalVelocity_ = fromBullet(native_.getLinearVelocity());
    if (role_ == Role::Kinematic)
        native_.getWorldTransform().setOrigin(
            toBullet(stepOrigin_ + body_->velocity_ * (Time::kPhysicsStep * progress)));
}

void PhysicsProxy::endStep() {
    RigidBody& body = *body_;
    const Transform& transform = collider_.transform();
    if (role_ == Role::Kinematic) {
        body.finishStep(body.destination_.value_or(transform.position()), body.velocity_);
    } else {
        // Only the difference is applied, because the body's origin is the collider's centre: from
        // 0.5 to 0.7 moves the transform by 0.2, wherever the centre lies.
        const Vector3 travelled = fromBullet(native_.getWorldTransform().getOrigin()) - stepOrigin_;
        const Vector3 velocity = fromBullet(native_.getLinearVelocity());
        // One infinite or NaN component in either vector spoils the sum, so a single test covers
        // both. The transform then keeps its place instead of taking on such a value.
        if (std::isfinite(length(travelled) + length(velocity))) {
            body.finishStep(transform.position() + travelled, velocity);
        } else {
            Log::error(fmt::format("the mass, size or speed of \"{}\" is beyond what can be simulated; it stops",
                                   collider_.sceneObject().path()));
            body.finishStep(transform.position(), kZero);
        }
    }
    // Otherwise `catchUp` would take the step's own move for a change from outside.
    placedVersion_ = transform.version();
}

PhysicsProxy::Role PhysicsProxy::wantedRole() const {
    const RigidBody* body = body_.get();
    if (!body || !body->isActive()) return Role::Fixed;
    return body->isKinematic() ? Role::Kinematic : Role::Dynamic;
}

void PhysicsProxy::assume(Role role) {
    // Bullet sorts a body into its lists, and pairs it with others, only when it is added.
    simulation_->world().removeRigidBody(&native_);
    role_ = role;

    int flags = isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (role == Role::Fixed) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (role == Role::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    const btVector3 zero(0.0f, 0.0f, 0.0f);
    // The `RigidBody` is read only for the dynamic role, as a fixed proxy may have none. Bullet
    // takes a mass of 0 for a body that forces cannot move.
    native_.setMassProps(role == Role::Dynamic ? body_->mass : 0.0f, zero);
    // Must follow `setMassProps`, which marks a body of mass 0 as static by itself; a kinematic
    // one would keep that mark.
    native_.setCollisionFlags(flags);
    native_.setLinearVelocity(zero);
    // Bullet must not put a moving body to sleep by its own rules, as `isAwake` goes by the
    // `RigidBody`. The state is forced because the plain setter does not leave
    // `DISABLE_DEACTIVATION`.
    native_.forceActivationState(role == Role::Fixed ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);

    simulation_->world().addRigidBody(&native_);
}

void PhysicsProxy::place() {
    const btTransform now = pose();
    native_.setWorldTransform(now);
    // Bullet keeps this second transform for interpolation, and `setWorldTransform` does not touch
    // it, so it would still hold the old place.
    native_.setInterpolationWorldTransform(now);
    placedVersion_ = collider_.transform().version();
}

}  // namespace Engine
