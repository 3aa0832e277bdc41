/*
 * Compares the pairs that touch now with those that touched before, and tells both sides of each
 * new pair. `observe` runs after each slice and only queues notices; `deliver` calls the listeners
 * once the step is over. `touches_` is the memory between slices that keeps a lasting contact from
 * being reported again.
 */
#include "engine/physics/bullet/contact_tracker.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/log.h"
#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/proxy.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Bullet also keeps points that are merely near; those count once the solver has pushed on them.
const btManifoldPoint* findTouchingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // The solver does not push on triggers, so for them only a distance of zero or less
        // counts.
        if (point.getDistance() <= 0.0f || point.getAppliedImpulse() > 0.0f) return &point;
    }
    return nullptr;
}

}  // namespace

void ContactTracker::observe(btDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (const btManifoldPoint* point = findTouchingPoint(manifold))
            note(PhysicsProxy::of(*manifold.getBody0()), PhysicsProxy::of(*manifold.getBody1()), *point);
    }
    // Pairs that `note` did not mark in this round have parted. They are forgotten, so touching
    // again later is reported as a new contact. The marks are then cleared for the next round.
    std::erase_if(touches_, [](const Touch& touch) { return !touch.seen; });
    for (Touch& touch : touches_) touch.seen = false;
}

void ContactTracker::note(const PhysicsProxy& first, const PhysicsProxy& second, const btManifoldPoint& point) {
    const auto known = std::ranges::find_if(touches_, [&](const Touch& touch) {
        // Bullet may list the same two bodies in either order, so both orders mean the same pair.
        return (touch.first == &first && touch.second == &second) || (touch.first == &second && touch.second == &first);
    });
    if (known != touches_.end()) {
        known->seen = true;
        return;
    }
    touches_.push_back({&first, &second, true});

    const bool isTrigger = first.isTrigger() || second.isTrigger();
    const Vector3 where = fromBullet(point.getPositionWorldOnB());
    // Bullet's normal points from its second body to its first. Each receiver thus gets a normal
    // that points towards itself, which is why the other notice negates it.
    const Vector3 towardsFirst = fromBullet(point.m_normalWorldOnB);
    notices_.push_back({first.collider(), second.collider(), isTrigger, where, towardsFirst, first.arrivalVelocity()});
    notices_.push_back(
        {second.collider(), first.collider(), isTrigger, where, -towardsFirst, second.arrivalVelocity()});
}

void ContactTracker::deliver() {
    // A listener must not cause a call of `observe` from here, since a new notice could move the
    // vector under this loop.
    for (const Notice& notice : notices_) deliver(notice);
    notices_.clear();
}

void ContactTracker::deliver(const Notice& notice) {
    // A listener may destroy either collider or change the list of components. So both references
    // are tested and the list is fetched and measured again before each component.
    for (std::size_t i = 0; notice.receiver && notice.other; ++i) {
        const auto& components = notice.receiver->sceneObject().components();
        if (i >= components.size()) return;

        auto* listener = dynamic_cast<ContactListener*>(components[i].get());
        if (!listener || !components[i]->isActive()) continue;
        Log::guarded([&] {
            if (notice.isTrigger)
                listener->OnTriggerEnter(*notice.other);
            else
                listener->OnCollisionEnter({*notice.other, notice.point, notice.normal, notice.arrivalVelocity});
        });
    }
}

// `touches_` holds plain pointers, so this must run before the proxy is gone; otherwise a new
// proxy at the same address could be taken for the old one. Queued notices refer to colliders and
// are left alone.
void ContactTracker::forget(const PhysicsProxy& proxy) {
    std::erase_if(touches_, [&](const Touch& touch) { return touch.first == &proxy || touch.second == &proxy; });
}

}  // namespace Engine
