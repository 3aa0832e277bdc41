/*
 * Draws scaled random numbers and turns vectors by a look rotation or about the vertical, keeping
 * no state of its own.
 */
#include "behaviour/geometry/my_math.h"

#include "engine/core/random.h"

namespace Tarvik::MyMath {

float RandFloat(float scale) {
    return Random::game().value() * scale;
}

Vector3 PointToLocalSpace(const Vector3& point, const Vector3& from, const Vector3& to, const Vector3& up) {
    // The three axes are defined only when `from` and `to` differ and `up` is not parallel to the
    // line between them.
    const Vector3 forward = normalized(to - from);
    const Vector3 right = normalized(cross(up, forward));
    return point.x * right + point.y * cross(forward, right) + point.z * forward;
}

Vector3 RotateAroundOrigin(const Vector3& v, float angle) {
    const float sine = std::sin(angle * kDegreesToRadians);
    const float cosine = std::cos(angle * kDegreesToRadians);
    return {v.x * cosine + v.z * sine, v.y, v.z * cosine - v.x * sine};
}

}  // namespace Tarvik::MyMath
