/// Seeded random numbers that are the same on every platform, which the standard distributions are not.
#pragma once

#include <cstdint>

namespace Engine {

class Random {
public:
    explicit Random(std::int32_t seed = 0) { reseed(seed); }

    /// The generator of the game's logic. Decoration keeps its own, so that it cannot change a match.
    static Random& game();

    void reseed(std::int32_t seed);

    /// In [0, 1], both ends included.
    float value();

    /// In [min, max], both ends included.
    float range(float min, float max);

    /// In [min, limit); `min` when that is empty.
    std::int32_t rangeInt(std::int32_t min, std::int32_t limit);

private:
    std::uint32_t next();

    std::uint64_t state_ = 0;
};

}  // namespace Engine
