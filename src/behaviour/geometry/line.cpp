/*
 * Stores a segment with its direction and normal, and answers how far away, how far along and on
 * which side a point lies. A segment whose ends nearly coincide is measured as its start point.
 */
#include "behaviour/geometry/line.h"

#include <algorithm>
#include <cmath>

namespace Tarvik {
namespace {

Vector3 inSpace(const Vector2& v) {
    return {v.x, v.y, 0.0f};
}
Vector3 inSpace(const Vector3& v) {
    return v;
}

}  // namespace

template <class Vector>
void Line<Vector>::Set(const Vector& start, const Vector& finish) {
    start_ = start;
    finish_ = finish;
    direction_ = normalized(finish_ - start_);
    const Vector toOrigin = -start_;
    // Removing the part along the line leaves the perpendicular, so the normal points from the
    // line toward the origin.
    normal_ = normalized(toOrigin - direction_ * dot(toOrigin, direction_));
}

template <class Vector>
float Line<Vector>::GetDistanceToPoint(const Vector& point, float& t) const {
    t = 0.0f;
    const Vector toPoint = point - start_;
    if (isDegenerate()) return length(toPoint);

    const Vector span = finish_ - start_;
    const float along = dot(span, toPoint);
    t = along / sqrLength(span);
    if (along < 0.0f) return length(toPoint);
    if (t > 1.0f) return length(point - finish_);
    // From (0, 0) to (10, 0) with the point (3, 4), t is 0.3 and the root is of 25 - 9 = 16, so 4.
    // Rounding can push a tiny difference below 0, hence the floor.
    return std::sqrt(std::max(sqrLength(toPoint) - along * t, 0.0f));
}

template <class Vector>
float Line<Vector>::GetDistanceToPoint(const Vector& point) const {
    float t = 0.0f;
    return GetDistanceToPoint(point, t);
}

template <class Vector>
float Line<Vector>::GetClosestToPoint(const Vector& point) const {
    if (isDegenerate()) return 0.0f;
    const Vector span = finish_ - start_;
    return std::clamp(dot(span, point - start_) / sqrLength(span), 0.0f, 1.0f);
}

template <class Vector>
float Line<Vector>::GetSide(const Vector& point) const {
    // A point exactly on the line has angle 0 and gets -1.
    return signedAngle(inSpace(finish_ - start_), inSpace(point - start_), kUp) > 0.0f ? 1.0f : -1.0f;
}

template <class Vector>
bool Line<Vector>::isDegenerate() const {
    return nearlyEqual(start_, finish_);
}

// The member templates are defined in this source, so other code can link against these two kinds
// only.
template class Line<Vector2>;
template class Line<Vector3>;

}  // namespace Tarvik
