/*
 * Converts between quaternions, Euler angles and directions, measures angles, and moves values on
 * a damped spring. Degrees are turned into radians only where glm needs them, and results of
 * `atan2` are turned back. `rotationFromEuler` and `eulerAnglesOf` depend on the same order of
 * turns, so one cannot change without the other.
 */
#include "engine/core/math.h"

namespace Engine {
namespace {

// Keeps the division in `dampSpring` finite when the smooth time is zero or negative.
constexpr float kShortestSmoothTime = 1e-4f;

/// Beyond this sine of the pitch, yaw and roll turn about the same axis.
constexpr float kGimbalLock = 0.999999f;

// Takes an `atan2` result, so one added turn is enough: -90 becomes 270. A tiny negative angle
// plus 360 rounds to 360 itself, which the last line turns into 0.
float toFullTurnDegrees(float radians) {
    const float degrees = radians * kRadiansToDegrees;
    const float wrapped = degrees < 0.0f ? degrees + 360.0f : degrees;
    return wrapped < 360.0f ? wrapped : 0.0f;
}

// Solves the spring exactly for the step instead of adding up small ones, so long frames stay
// stable. From 0 toward 10 at rest, with smooth time 1 and step 0.5: frequency 2, decay 0.368,
// offset -10, drift -10, new offset -7.36; the result is 2.64 and the velocity 7.36.
template <class T>
T dampSpring(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2.0f / std::max(smoothTime, kShortestSmoothTime);
    const float decay = std::exp(-frequency * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * frequency) * deltaTime;
    const T newOffset = (offset + drift) * decay;
    // The offset has changed sides, so the step went past the target: stop on it.
    if (dot(offset, newOffset) < 0.0f) {
        velocity = T(0.0f);
        return target;
    }
    velocity = (velocity - drift * frequency) * decay;
    return target + newOffset;
}

}  // namespace

float angleBetween(const Vector3& from, const Vector3& to) {
    constexpr float kLeastLengthProduct = 1e-30f;
    if (sqrLength(from) * sqrLength(to) < kLeastLengthProduct) return 0.0f;
    // The arc cosine of the dot product would round every angle under 0.02 degrees to nothing.
    return std::atan2(length(cross(from, to)), dot(from, to)) * kRadiansToDegrees;
}

float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return angleBetween(from, to) * signOf(dot(axis, cross(from, to)));
}

Quaternion rotationAbout(const Vector3& axis, float degrees) {
    const Vector3 unit = normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quaternion rotationFromEuler(const Vector3& degrees) {
    return rotationAbout(kUp, degrees.y) * rotationAbout(kRight, degrees.x) * rotationAbout(kForward, degrees.z);
}

Vector3 eulerAnglesOf(const Quaternion& rotation) {
    const Vector3 forward = rotation * kForward;
    const Vector3 right = rotation * kRight;
    const float pitch = toFullTurnDegrees(std::atan2(-forward.y, std::hypot(forward.x, forward.z)));
    // Looking straight up or down, `forward` has almost no x and z left to give a yaw. The whole
    // turn is read from `right` as yaw, and roll is set to 0.
    if (std::abs(forward.y) > kGimbalLock) return {pitch, toFullTurnDegrees(std::atan2(-right.z, right.x)), 0.0f};

    const Vector3 up = rotation * kUp;
    return {pitch, toFullTurnDegrees(std::atan2(forward.x, forward.z)), toFullTurnDegrees(std::atan2(right.y, up.y))};
}

Quaternion lookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = normalized(forward);
    if (z == kZero) return kNoRotation;

    Vector3 x = normalized(cross(up, z));
    // `up` is parallel to `forward` or has no direction. The part of a helper axis at right angles
    // to z serves instead; the test on z.x picks a helper that is not parallel to z. Looking along
    // +y gives x = +x and an up of -z.
    if (x == kZero) x = normalized(cross(z, cross(std::abs(z.x) < 0.5f ? kRight : kForward, z)));
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return dampSpring(current, target, velocity, smoothTime, deltaTime);
}

Vector3 smoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime) {
    return dampSpring(current, target, velocity, smoothTime, deltaTime);
}

}  // namespace Engine
