/// Compares vectors in a test, and says what they were.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace Testing {

template <glm::length_t N>
testing::AssertionResult near(glm::vec<N, float> actual, glm::vec<N, float> expected, float tolerance = 0.001f) {
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << "it is";
    for (glm::length_t axis = 0; axis < N; ++axis) failure << ' ' << actual[axis];
    return failure;
}

}  // namespace Testing
