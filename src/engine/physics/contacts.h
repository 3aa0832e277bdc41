/// What a component hears when its object's collider meets another.
#pragma once

#include "engine/core/math.h"

namespace Engine {

class Collider;

/// The beginning of a contact between two solid colliders, as one of the two sees it.
struct Collision {
    Collider& collider;       // the other one
    Vector3 point;            // where they met, in world space
    Vector3 normal;           // away from the other collider
    Vector3 arrivalVelocity;  // of the listener's own body, before the contact slowed it
};

/// A second base for components that want contacts. The calls come at the end of the physics step.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    /// Heard on both sides: on the trigger's object and on the object that entered it.
    virtual void OnTriggerEnter(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
