/// Bullet's world and its step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/contact_tracker.h"

namespace Engine {

class PhysicsProxy;

/// Lives as long as a collider is enabled, so that no scene inherits anything from the one before it.
class Simulation {
public:
    Simulation();

    /// Null while there is no collider.
    static std::shared_ptr<Simulation> current();
    static std::shared_ptr<Simulation> obtain();

    void add(PhysicsProxy& proxy);
    void remove(PhysicsProxy& proxy);

    const std::vector<PhysicsProxy*>& proxies() const { return proxies_; }
    btDiscreteDynamicsWorld& world() { return world_; }

    void step();

private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    void gatherBodies();
    void moveBodies();

    PairFilter pairFilter_;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereAgainstBox_;
    btSphereBoxCollisionAlgorithm::CreateFunc boxAgainstSphere_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;

    ContactTracker contacts_;
    std::vector<PhysicsProxy*> proxies_;
    std::vector<PhysicsProxy*> bodies_;  // those that are not fixed; only good during a step
    bool disturbed_ = false;             // something came, went or was placed, so sleepers must look again
};

}  // namespace Engine
