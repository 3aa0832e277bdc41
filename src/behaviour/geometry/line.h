/// Line segments in space and in a plane.
#pragma once

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik {

/// A segment with its unit direction and the unit normal that points from its line toward the world origin.
template <class Vector>
class Line {
public:
    Line() = default;
    Line(const Vector& start, const Vector& finish) { Set(start, finish); }

    void Set(const Vector& start, const Vector& finish);

    const Vector& start() const { return start_; }
    const Vector& finish() const { return finish_; }
    /// Zero when both ends are the same point.
    const Vector& direction() const { return direction_; }
    /// Zero when the line passes through the origin.
    const Vector& normal() const { return normal_; }

    /// The distance to the segment. `t` is where the point projects onto the line, 0 at the start and 1 at the
    /// finish, and is not clamped.
    float GetDistanceToPoint(const Vector& point, float& t) const;
    float GetDistanceToPoint(const Vector& point) const;

    /// The parameter, from 0 to 1, of the segment's point nearest to `point`.
    float GetClosestToPoint(const Vector& point) const;

    Vector GetPoint(float t) const { return (1.0f - t) * start_ + t * finish_; }

    /// +1 when the turn about +y from the segment to the point is positive, else -1.
    float GetSide(const Vector& point) const;

private:
    bool isDegenerate() const;

    Vector start_;
    Vector finish_;
    Vector direction_;
    Vector normal_;
};

using Line2 = Line<Vector2>;
using Line3 = Line<Vector3>;

extern template class Line<Vector2>;
extern template class Line<Vector3>;

}  // namespace Tarvik
