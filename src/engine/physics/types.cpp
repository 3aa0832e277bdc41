/*
 * Registers the rigid body and the colliders under the names content uses, with Collider added
 * before the three shapes that build on it.
 */
#include "engine/physics/types.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"

namespace Engine {

void registerPhysicsTypes() {
    Types::add<RigidBody, Component>("RigidBody");
    Types::add<Collider, Component>("Collider");
    Types::add<SphereCollider, Collider>("SphereCollider");
    Types::add<BoxCollider, Collider>("BoxCollider");
    Types::add<CapsuleCollider, Collider>("CapsuleCollider");
}

}  // namespace Engine
