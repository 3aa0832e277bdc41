/// Vectors and rotations under the game's rules: left-handed, y up, z forward, every angle in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

// A default vector is zero; a default rotation or matrix is the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;

/// A vector shorter than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

inline constexpr Vector3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Quaternion kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// The sign of 0 is +1.
constexpr float signOf(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
constexpr float square(float value) {
    return value * value;
}
constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Linear interpolation with `t` clamped to [0, 1].
template <class T>
constexpr T interpolate(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}

template <glm::length_t N>
float sqrLength(const glm::vec<N, float>& vector) {
    return dot(vector, vector);
}

template <glm::length_t N>
float sqrDistance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return sqrLength(a - b);
}

/// The unit vector; a tiny vector gives zero, never NaN.
template <glm::length_t N>
glm::vec<N, float> normalized(const glm::vec<N, float>& vector) {
    const float size = length(vector);
    return size > kTinyLength ? vector / size : glm::vec<N, float>(0.0f);
}

/// Equality as the game means it; `==` compares exactly.
template <glm::length_t N>
bool nearlyEqual(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return sqrDistance(a, b) < square(kTinyLength);
}

inline Vector3 clampLength(const Vector3& vector, float maxLength) {
    return sqrLength(vector) > square(maxLength) ? normalized(vector) * maxLength : vector;
}

/// In [0, 180]; 0 when either vector has no direction.
float angleBetween(const Vector3& from, const Vector3& to);

/// The angle between the vectors, negative when dot(axis, from × to) is.
float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

/// A positive angle about the up axis turns +z toward +x. An axis without direction gives no rotation.
Quaternion rotationAbout(const Vector3& axis, float degrees);

/// Turns about z, then x, then y.
Quaternion rotationFromEuler(const Vector3& degrees);

/// The inverse of `rotationFromEuler`, each angle in [0, 360).
Vector3 eulerAnglesOf(const Quaternion& rotation);

/// The rotation that points +z along `forward`; none when `forward` has no direction.
Quaternion lookRotation(const Vector3& forward, const Vector3& up = kUp);

/// A critically damped spring toward `target` that never overshoots; `velocity` carries its state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector3 smoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime);

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};

/// An upright rectangle from its corner of least x and y.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const Rect&) const = default;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// The far edges are outside.
    bool contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

}  // namespace Engine
