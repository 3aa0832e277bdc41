/// Between the engine's vectors and Bullet's. The axes are the same: nothing in the solver cares about handedness.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace Engine {

inline btVector3 toBullet(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion toBullet(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Vector3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

}  // namespace Engine
