/*
 * Turns a collider's fields and its object's scale into world-space half sizes, and ties its place
 * in the simulation to being enabled. The proxy exists from OnEnable() to OnDisable(). Scales are
 * taken without their sign, so a mirrored object keeps positive sizes.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/physics/bullet/proxy.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void PhysicsMaterial::Describe(Fields<PhysicsMaterial>& fields) {
    fields.add("dynamicFriction", &PhysicsMaterial::dynamicFriction).add("bounciness", &PhysicsMaterial::bounciness);
}

Collider::Collider() = default;
Collider::~Collider() = default;

RigidBody* Collider::rigidBody() const {
    return sceneObject().findComponent<RigidBody>();
}

void Collider::OnEnable() {
    proxy_ = std::make_unique<PhysicsProxy>(*this);
    // The proxy has to exist by now, as takeCollider() skips a collider without one. The body's
    // own OnEnable() makes the same call, so either may be enabled first.
    if (RigidBody* body = rigidBody()) body->takeCollider();
}

void Collider::OnDisable() {
    proxy_.reset();
}

void Collider::Describe(Fields<Collider>& fields) {
    fields.add("center", &Collider::center).add("isTrigger", &Collider::isTrigger).add("material", &Collider::material);
}

Solid SphereCollider::solid() const {
    const Vector3 scale = glm::abs(transform().scale());
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 2, -3)
    // gives 1.5.
    return {Solid::Form::Sphere, Vector3(radius * std::max({scale.x, scale.y, scale.z}))};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.add("radius", &SphereCollider::radius);
}

Solid BoxCollider::solid() const {
    return {Solid::Form::Box, size * glm::abs(transform().scale()) * 0.5f};
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.add("size", &BoxCollider::size);
}

Solid CapsuleCollider::solid() const {
    const Vector3 scale = glm::abs(transform().scale());
    const float girth = radius * std::max(scale.x, scale.z);
    // The half height includes the round ends and never drops below the girth: radius 0.5 and
    // height 2 at scale (3, 1, 1) give 1.5 for both, a ball.
    return {Solid::Form::Capsule, {girth, std::max(height * scale.y * 0.5f, girth), girth}};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.add("radius", &CapsuleCollider::radius).add("height", &CapsuleCollider::height);
}

}  // namespace Engine
