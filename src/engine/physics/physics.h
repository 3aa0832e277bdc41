/// Gravity, and questions about what lies along a line.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace Engine {

class Collider;

struct CastHit {
    Collider* collider = nullptr;
    Vector3 point = kZero;  // on the collider's surface
    Vector3 normal = kZero;
    float distance = 0.0f;  // travelled before the hit
};

namespace Physics {

inline constexpr float kGravity = 9.81f;  // downwards
inline constexpr std::uint32_t kAllLayers = ~std::uint32_t{0};

/// The nearest collider, solid or trigger, whose object's layer has its bit in `layerMask`.
/// A collider that the sphere already touches where it starts is not a hit.
std::optional<CastHit> sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                  std::uint32_t layerMask = kAllLayers);

}  // namespace Physics
}  // namespace Engine
