/// The small numeric and vector helpers that the match code shares. Angles are in degrees; the ground plane is x-z.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik::MyMath {

inline constexpr float Epsilon = 1e-4f;
inline constexpr float SqrEpsilon = 1e-8f;

inline bool Zero(float v) {
    return std::abs(v) <= Epsilon;
}
inline bool Equal(float a, float b) {
    return Zero(a - b);
}
inline bool SqrZero(float sqr) {
    return std::abs(sqr) <= SqrEpsilon;
}

/// A draw from the seeded generator, from 0 to `scale` with both ends included.
float RandFloat(float scale = 1.0f);

inline float SqrDistance(const Vector3& a, const Vector3& b) {
    return sqrDistance(a, b);
}

/// The unit vector of `v`, or `ifZero` when `v` is no longer than 0.01.
inline Vector3 Normalize(const Vector3& v, const Vector3& ifZero) {
    return Zero(sqrLength(v)) ? ifZero : normalized(v);
}

/// Also true for 0.
constexpr bool PowerOfTwo(std::int32_t v) {
    const auto bits = static_cast<std::uint32_t>(v);
    return (bits & (bits - 1)) == 0;
}

/// `v` turned a quarter to the right, seen from above.
inline Vector3 Perp(const Vector3& v) {
    return {v.z, v.y, -v.x};
}

/// -1 when `b` lies to the right of `a` seen from above, else +1.
inline float Sign(const Vector3& a, const Vector3& b) {
    return a.z * b.x > a.x * b.z ? -1.0f : 1.0f;
}

/// Turns `point` by the rotation that looks from `from` at `to`. Nothing is translated.
Vector3 PointToLocalSpace(const Vector3& point, const Vector3& from, const Vector3& to, const Vector3& up);

inline float Max(const Vector3& v) {
    return std::max({v.x, v.y, v.z});
}

/// Turns `v` about the vertical; a positive angle takes +z toward +x.
Vector3 RotateAroundOrigin(const Vector3& v, float angle);

inline Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    return clampLength(v, maxLength);
}

/// A vector shorter than the minimum is not lengthened.
inline Vector3 ClampMagnitude(const Vector3& v, float /*minLength*/, float maxLength) {
    return ClampMagnitude(v, maxLength);
}

/// Where `v` lies between `min` (0) and `max` (1). The two must differ.
inline float NormalizedClamp(float v, float min, float max) {
    return (std::min(std::max(v, min), max) - min) / (max - min);
}
inline float NormalizedClamp(float v) {
    return clamp01(v);
}
inline Vector3 NormalizedClamp(const Vector3& v) {
    return ClampMagnitude(v, 1.0f);
}

}  // namespace Tarvik::MyMath

namespace Tarvik::SoccerHelper {

/// `MyMath::RotateAroundOrigin` in place.
inline void RotateAroundOrigin(Vector3& v, float angle) {
    v = MyMath::RotateAroundOrigin(v, angle);
}

}  // namespace Tarvik::SoccerHelper
