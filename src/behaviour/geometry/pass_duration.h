/// How long a pass takes. Kicked passes and curved flights share the rule.
#pragma once

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik::AIFunctions {

/// Seconds for a pass along `vector`.
inline float GetPassDuration(const Vector3& vector) {
    constexpr float kSecondsPerUnit = 0.05f;
    constexpr float kShortestPass = 0.3f;  // seconds
    return kSecondsPerUnit * length(vector) + kShortestPass;
}

inline float GetPassDuration(const Vector3& from, const Vector3& to) {
    return GetPassDuration(to - from);
}

}  // namespace Tarvik::AIFunctions
