/*
 * Works out how a ball under constant deceleration rolls, and turns it back at walls. The rolling
 * sums keep no state, while the wall list is filled at construction and afterwards only compared
 * against.
 */
#include "match/ball/rolling.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Tarvik {

float timeToRoll(Vector3 from, Vector3 to, float startSpeed, float friction) {
    const float way = distance(from, Vector3(to.x, from.y, to.z));
    // From a speed of 10 with a friction of -2 over a way of 9, 100 - 36 leaves 64. The ball
    // arrives at a speed of 8 after 18 / 18 = 1 second.
    const float sqrEndSpeed = square(startSpeed) + 2 * way * friction;
    if (sqrEndSpeed <= 0) return -1;
    // The way over the mean speed, which also holds on a pitch without friction.
    return 2 * way / (startSpeed + std::sqrt(sqrEndSpeed));
}

Vector3 rolledIn(float time, Vector3 velocity, float friction) {
    return velocity * time + normalized(velocity) * (friction * square(time) / 2);
}

Walls::Walls(const SceneObject& root) {
    for (Collider* collider : root.findComponentsBelow<Collider>()) colliders_.emplace_back(collider);
}

bool Walls::bounce(RigidBody& ball, const Collision& collision) const {
    if (std::ranges::none_of(colliders_, [&](const auto& wall) { return wall == &collision.collider; })) return false;
    ball.setVelocity(glm::reflect(collision.arrivalVelocity, collision.collider.transform().forward()));
    return true;
}

}  // namespace Tarvik
