/*
 * Steps Bullet's world and hands out the contacts it finds. obtain() hooks the simulation into the
 * frame's physics phase; from then on step() lets each proxy catch up with its component, runs the
 * world in one or more equal slices, and delivers the contacts once the bodies have taken their
 * results. The lists hold plain pointers, so a proxy must be taken out with remove() before it
 * dies.
 */
#include "engine/physics/bullet/simulation.h"

#include <algorithm>
#include <mutex>

#include "engine/core/clock.h"
#include "engine/physics/bullet/proxy.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr int kPooledContacts = 128;    // more than these come from the heap
constexpr float kSlowestBounce = 1.0f;  // a body that arrives more slowly stays down

std::weak_ptr<Simulation>& live() {
    static std::weak_ptr<Simulation> simulation;
    return simulation;
}

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return pools;
}

void setUpOnce() {
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getFriction(), b->getFriction());
    };
    // Bullet by itself multiplies the two values, so a ball of bounciness 0.8 would lie dead on
    // ground of 0; the larger value gives 0.8.
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
}

void joinTheFrame() {
    static bool joined = false;
    World::join(Phase::Physics, joined, [] {
        // The pointer is held for the whole step, so the world outlives it even if a listener
        // disables the last collider.
        if (const auto simulation = Simulation::current()) simulation->step();
    });
}

}  // namespace

Simulation::Simulation()
    : configuration_(smallPools()),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    // The general convex test gives a noisy normal on a box as large as a pitch, and a ball would drift.
    boxAgainstSphere_.m_swapped = true;
    dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereAgainstBox_);
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxAgainstSphere_);
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
    world_.setForceUpdateAllAabbs(false);

    btContactSolverInfo& solving = world_.getSolverInfo();
    solving.m_restitutionVelocityThreshold = kSlowestBounce;
    solving.m_splitImpulsePenetrationThreshold = 0.0f;  // pushing a body out of a surface never gives it speed
}

std::shared_ptr<Simulation> Simulation::current() {
    return live().lock();
}

std::shared_ptr<Simulation> Simulation::obtain() {
    static std::once_flag setUp;
    std::call_once(setUp, setUpOnce);
    joinTheFrame();

    auto simulation = current();
    if (!simulation) live() = simulation = std::make_shared<Simulation>();
    return simulation;
}

void Simulation::add(PhysicsProxy& proxy) {
    proxies_.push_back(&proxy);
    world_.addRigidBody(&proxy.native());
    disturbed_ = true;
}

void Simulation::remove(PhysicsProxy& proxy) {
    std::erase(proxies_, &proxy);
    world_.removeRigidBody(&proxy.native());
    contacts_.forget(proxy);
    disturbed_ = true;
}

void Simulation::step() {
    gatherBodies();
    if (std::ranges::none_of(bodies_, &PhysicsProxy::isAwake)) return;
    moveBodies();
    contacts_.deliver();
}

void Simulation::gatherBodies() {
    bodies_.clear();
    for (PhysicsProxy* proxy : proxies_) {
        if (proxy->catchUp()) disturbed_ = true;
        if (proxy->role() != PhysicsProxy::Role::Fixed) bodies_.push_back(proxy);
    }
    // Waking waits until the loop has seen every proxy, since a change to the last one must also
    // rouse bodies listed before it.
    if (disturbed_) std::ranges::for_each(bodies_, &PhysicsProxy::wake);
    disturbed_ = false;
}

void Simulation::moveBodies() {
    std::int32_t slices = 1;
    for (PhysicsProxy* body : bodies_) slices = std::max(slices, body->beginStep());

    const float share = 1.0f / static_cast<float>(slices);
    for (std::int32_t slice = 1; slice <= slices; ++slice) {
        // With 4 slices the share is 0.25 and the bodies get 0.25, 0.5, 0.75 and 1, the progress
        // at the end of each slice.
        for (PhysicsProxy* body : bodies_) body->beginSlice(share * static_cast<float>(slice));
        // With 0 substeps allowed, Bullet advances by exactly this time and does not interpolate.
        world_.stepSimulation(Time::kPhysicsStep * share, 0);
        // Looked at after each slice, because the next one may already end a contact that began in
        // this one.
        contacts_.observe(dispatcher_);
    }
    std::ranges::for_each(bodies_, &PhysicsProxy::endStep);
}

// Bullet asks this instead of comparing groups and masks. Two fixed colliders never pair, and a
// kinematic body pairs with a fixed or kinematic one only if either is a trigger.
bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    using enum PhysicsProxy::Role;
    const PhysicsProxy& a = PhysicsProxy::of(*static_cast<const btCollisionObject*>(first->m_clientObject));
    const PhysicsProxy& b = PhysicsProxy::of(*static_cast<const btCollisionObject*>(second->m_clientObject));
    if (a.role() == Dynamic || b.role() == Dynamic) return true;
    return (a.role() == Kinematic || b.role() == Kinematic) && (a.isTrigger() || b.isTrigger());
}

}  // namespace Engine
