/// Compares vectors in a test, and says what they were.
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace Testing {

// The tolerance bounds the straight distance, not each component: errors of 0.0008 on all three
// axes add up to 0.0014 and fail at the default.
inline ::testing::AssertionResult isNear(const Engine::Vector3& actual, const Engine::Vector3& expected,
                                         float tolerance = 1e-3f) {
    // A NaN component makes this comparison false, so it ends in the failure below.
    if (Engine::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                        actual.y, actual.z, tolerance, expected.x, expected.y,
                                                        expected.z);
}

}  // namespace Testing
