/// The sums of a ball that loses speed at a constant rate. `friction` is that acceleration, and so negative.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "framework/prelude.h"

namespace Engine {
class Collider;
class RigidBody;
class SceneObject;
struct Collision;
}  // namespace Engine

namespace Tarvik {

/// Seconds to roll from `from` to the point level with it at `to`; -1 when the ball stops short.
float timeToRoll(Vector3 from, Vector3 to, float startSpeed, float friction);

/// The way made in `time` seconds. Past the moment at which the ball would stop, it leads backwards.
Vector3 rolledIn(float time, Vector3 velocity, float friction);

/// The walls round a pitch, off which a ball comes back as fast as it arrived. Each faces along its forward axis.
class Walls {
public:
    Walls() = default;
    /// Every collider on `root` and below it.
    explicit Walls(const SceneObject& root);

    /// False, and nothing done, when the ball has hit something else.
    bool bounce(RigidBody& ball, const Collision& collision) const;

private:
    std::vector<Ref<Collider>> colliders_;
};

}  // namespace Tarvik
