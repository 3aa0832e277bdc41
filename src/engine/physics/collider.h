/// The shapes with which objects take part in contacts and casts.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class PhysicsProxy;
class RigidBody;

/// A contact takes the larger friction and the larger bounciness of its two surfaces.
struct PhysicsMaterial {
    float dynamicFriction = 0.0f;  // speed lost per second by a body that slides over level ground
    float bounciness = 0.0f;       // share of the speed into a surface that comes back

    static void Describe(Fields<PhysicsMaterial>& fields);
};

/// A collider's extent in world units.
struct Solid {
    enum class Form { Sphere, Box, Capsule };

    Form form;
    Vector3 halfSize;
};

/// Moves with the rigid body on its object; without one it stands wherever its transform is put.
/// The fields and the object's scale are read when the collider is enabled.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vector3 center = kZero;  // in the object's own space
    bool isTrigger = false;
    PhysicsMaterial material;

    /// The body on the same object, or null.
    RigidBody* rigidBody() const;

    virtual Solid solid() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<Collider>& fields);

private:
    friend class RigidBody;

    std::unique_ptr<PhysicsProxy> proxy_;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    Solid solid() const override;
    static void Describe(Fields<SphereCollider>& fields);
};

class BoxCollider final : public Collider {
public:
    Vector3 size = kOne;

    Solid solid() const override;
    static void Describe(Fields<BoxCollider>& fields);
};

/// Stands along the object's y axis.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end

    Solid solid() const override;
    static void Describe(Fields<CapsuleCollider>& fields);
};

}  // namespace Engine
