/*
 * Keeps a body's velocity, spin and rest time between physics steps. Impulses go through the
 * velocity setters and so share their check for finite values and their waking. After the solver
 * has run, finishStep() takes over its position and velocity, drops the destination, applies drag
 * and spin to a body that is not kinematic, and decides whether the body sleeps.
 */
#include "engine/physics/rigid_body.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/physics/bullet/proxy.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kTimeToFallAsleep = 0.3f;  // seconds
constexpr float kMaxSpin = 20.0f;          // radians per second; any faster only flickers on screen
constexpr float kSolidSphereInertia = 0.4f;

}  // namespace

void RigidBody::setVelocity(const Vector3& velocity) {
    requireFinite(velocity, "velocity");
    // Setting the same velocity again does not restart the rest time, so a script may repeat it
    // without keeping the body awake.
    if (velocity != velocity_) wake();
    velocity_ = velocity;
}

void RigidBody::setAngularVelocity(const Vector3& angularVelocity) {
    requireFinite(angularVelocity, "angular velocity");
    if (angularVelocity != kZero) wake();
    angularVelocity_ = clampLength(angularVelocity, kMaxSpin);
}

void RigidBody::addImpulse(const Vector3& impulse) {
    if (!kinematic_) setVelocity(velocity_ + impulse / mass);
}

void RigidBody::addTorqueImpulse(const Vector3& impulse) {
    if (kinematic_) return;
    // Spin is only seen, so every shape may turn like a ball of its width.
    const float radius = sceneObject().requireComponent<Collider>().solid().halfSize.x;
    // A solid ball's inertia is 0.4 * mass * radius²: with mass 0.5 and radius 0.2 that is 0.008,
    // so an impulse of 0.04 adds 5 radians per second.
    setAngularVelocity(angularVelocity_ + impulse / (kSolidSphereInertia * mass * square(radius)));
}

void RigidBody::setIsKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (!kinematic) destination_.reset();
}

void RigidBody::movePosition(const Vector3& position) {
    if (!kinematic_) throw Error("the body of \"{}\" is not kinematic and cannot be moved", sceneObject().path());
    requireFinite(position, "destination");
    destination_ = position;
    wake();
}

bool RigidBody::isSleeping() const {
    return slowTime_ >= kTimeToFallAsleep;
}

void RigidBody::OnStart() {
    if (sceneObject().findComponents<Collider>().size() != 1)
        throw Error("the body of \"{}\" needs exactly one collider on its object", sceneObject().path());
}

void RigidBody::Describe(Fields<RigidBody>& fields) {
    // Content sets the mass through this check because the impulses divide by it.
    const auto setMass = [](RigidBody& body, float mass) {
        if (mass <= 0.0f) throw Error("a body's mass must be above 0, not {}", mass);
        body.mass = mass;
    };
    fields.add("mass", &RigidBody::mass, setMass)
        .add("drag", &RigidBody::drag)
        .add("angularDrag", &RigidBody::angularDrag)
        .add("sleepThreshold", &RigidBody::sleepThreshold)
        .add("useGravity", &RigidBody::useGravity)
        .add("isKinematic", &RigidBody::kinematic_);
}

void RigidBody::takeCollider() {
    const auto* collider = sceneObject().findComponent<Collider>();
    if (collider && collider->proxy_) collider->proxy_->attach(*this);
}

void RigidBody::finishStep(const Vector3& position, const Vector3& velocity) {
    constexpr float step = Time::kPhysicsStep;
    transform().setPosition(position);
    velocity_ = velocity;
    destination_.reset();

    if (!kinematic_) {
        // The clamp keeps a strong drag from turning the body round: at worst it stops. With a
        // step of 0.02 seconds, a drag of 0.5 would leave 0.99 of the velocity.
        velocity_ *= clamp01(1.0f - drag * step);
        // The vector is both axis and rate, and a zero vector has no axis to turn about.
        if (angularVelocity_ != kZero)
            transform().rotate(angularVelocity_, length(angularVelocity_) * step * kRadiansToDegrees);
        angularVelocity_ *= clamp01(1.0f - angularDrag * step);
    }

    // Only travel counts, not spin, and a single faster step starts the time over. A ball spinning
    // on the spot therefore falls asleep and loses its spin below.
    slowTime_ = sqrLength(velocity_) < square(sleepThreshold) ? slowTime_ + step : 0.0f;
    if (isSleeping()) velocity_ = angularVelocity_ = kZero;
}

void RigidBody::requireFinite(const Vector3& value, const char* what) const {
    // One test covers all three: a NaN or an infinity in any component leaves the sum not finite,
    // even when opposite infinities meet.
    if (!std::isfinite(value.x + value.y + value.z))
        throw Error("({}, {}, {}) is no {} for the body of \"{}\"", value.x, value.y, value.z, what,
                    sceneObject().path());
}

}  // namespace Engine
