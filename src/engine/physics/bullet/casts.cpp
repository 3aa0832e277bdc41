/*
 * Finds the first collider that a moving sphere would hit. `sphereCast` goes through every proxy
 * of the current simulation, sweeps the sphere against each one on a wanted layer, and keeps the
 * nearest hit. It changes nothing in the simulation and needs no step to have run since a collider
 * moved.
 */
#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/proxy.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Engine::Physics {
namespace {

// Hits nearer than this are dropped, so a sphere that rests on the ground can be cast along it
// without the ground stopping it at once.
constexpr float kTouchingDistance = 0.002f;

std::optional<CastHit> sweep(const btSphereShape& sphere, const btVector3& from, const btVector3& to,
                             PhysicsProxy& proxy) {
    btCollisionWorld::ClosestConvexResultCallback result(from, to);
    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    btCollisionWorld::objectQuerySingle(&sphere, btTransform(unturned, from), btTransform(unturned, to),
                                        &proxy.native(), proxy.native().getCollisionShape(), proxy.pose(), result,
                                        0.0f);

    // The fraction is the share of the way covered: 0.25 of 8 units is 2. This is how far the
    // sphere's centre moves, not how far away the point of contact is. Without a hit the fraction
    // stays 1, hence the test of `hasHit`.
    const float travelled = result.m_closestHitFraction * from.distance(to);
    if (!result.hasHit() || travelled < kTouchingDistance) return std::nullopt;
    return CastHit{&proxy.collider(), fromBullet(result.m_hitPointWorld), fromBullet(result.m_hitNormalWorld),
                   travelled};
}

}  // namespace

// Each collider is asked at its transform's present place: Bullet's own picture is as old as the last step.
std::optional<CastHit> sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                  std::uint32_t layerMask) {
    const auto simulation = Simulation::current();
    const Vector3 way = normalized(direction) * maxDistance;
    // Without a simulation there is nothing to hit, and without a way there is no direction to
    // sweep in.
    if (!simulation || way == kZero) return std::nullopt;

    const btSphereShape sphere(radius);
    std::optional<CastHit> nearest;
    for (PhysicsProxy* proxy : simulation->proxies()) {
        // Colliders are left out by layer alone, so triggers are swept too.
        if (!LayerMask{layerMask}.contains(proxy->collider().sceneObject().layer())) continue;
        const auto hit = sweep(sphere, toBullet(origin), toBullet(origin + way), *proxy);
        // Of two hits at the same distance, the one found first stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

}  // namespace Engine::Physics
