/*
 * Builds ground rectangles from edges or from a centre and half sizes, and tests points or draws
 * random ones against the stored edges.
 */
#include "match/pitch/region.h"

#include <cmath>

#include "engine/core/random.h"
#include "match/pitch/soccer_base.h"

namespace Tarvik {

Region::Region(float left, float top, float right, float bottom, std::int32_t id)
    : id_(id),
      center_((left + right) / 2, SoccerBase::live().playerBalanceHeight, (top + bottom) / 2),
      top_(top),
      left_(left),
      right_(right),
      bottom_(bottom),
      width_(std::abs(right - left)),
      height_(std::abs(top - bottom)) {}

// The extents are half sizes: an xExtent of 3 gives a width of 6.
Region::Region(Vector3 center, float xExtent, float zExtent, std::int32_t id)
    : id_(id),
      center_(center),
      top_(center.z + zExtent),
      left_(center.x - xExtent),
      right_(center.x + xExtent),
      bottom_(center.z - zExtent),
      width_(2 * xExtent),
      height_(2 * zExtent) {}

// Halfsize trims a quarter off each side, so left 0 and right 8 admit x strictly between 2 and 6.
// Swapped edges admit no point, although width_ and height_ stay positive.
bool Region::Inside(Vector3 p, RegionModifier r) const {
    const float marginShare = r == RegionModifier::Halfsize ? 0.25f : 0.0f;
    const float marginX = width_ * marginShare;
    const float marginZ = height_ * marginShare;
    return p.x > left_ + marginX && p.x < right_ - marginX && p.z > bottom_ + marginZ && p.z < top_ - marginZ;
}

Vector3 Region::RandomPosition() const {
    const float x = Random::game().range(left_, right_);
    return {x, center_.y, Random::game().range(bottom_, top_)};
}

}  // namespace Tarvik
