/// Turns the contact points that Bullet finds into "has begun to touch" calls.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

class btDispatcher;
class btManifoldPoint;

namespace Engine {

class Collider;
class PhysicsProxy;

class ContactTracker {
public:
    /// After each slice of a step.
    void observe(btDispatcher& dispatcher);

    /// After the step, since a listener may do anything to the world.
    void deliver();

    void forget(const PhysicsProxy& proxy);

private:
    struct Touch {
        const PhysicsProxy* first;
        const PhysicsProxy* second;
        bool seen;
    };

    struct Notice {
        Ref<Collider> receiver;
        Ref<Collider> other;
        bool isTrigger;
        Vector3 point;
        Vector3 normal;
        Vector3 arrivalVelocity;
    };

    void note(const PhysicsProxy& first, const PhysicsProxy& second, const btManifoldPoint& point);
    static void deliver(const Notice& notice);

    std::vector<Touch> touches_;
    std::vector<Notice> notices_;
};

}  // namespace Engine
