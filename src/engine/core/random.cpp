/*
 * Each draw advances one 64-bit state and scrambles a copy of it into 32 bits, from which the
 * public methods derive their ranges. The same seed and the same order of calls give the same
 * numbers.
 */
#include "engine/core/random.h"

#include <algorithm>

namespace Engine {

Random& Random::game() {
    static Random generator;
    return generator;
}

void Random::reseed(std::int32_t seed) {
    state_ = static_cast<std::uint32_t>(seed);
}

float Random::value() {
    constexpr std::uint32_t kLargestExactInteger = (1U << 24U) - 1U;
    // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(next() >> 8U) / static_cast<float>(kLargestExactInteger);
}

float Random::range(float min, float max) {
    // Rounding could step past an end; the clamp also allows `min` above `max`.
    return std::clamp(min + (max - min) * value(), std::min(min, max), std::max(min, max));
}

std::int32_t Random::rangeInt(std::int32_t min, std::int32_t limit) {
    if (limit <= min) return min;
    // Subtracting in 64 bits avoids overflow over the full range. For min 1 and limit 7 the span
    // is 6, and a draw of 2^31 gives 3, so the result is 4.
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>((next() * span) >> 32U));
}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t Random::next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15ULL;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
}

}  // namespace Engine
