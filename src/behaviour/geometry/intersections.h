/// Whether and where the segment AB crosses the segment CD. Segments that only touch at an end do not cross.
#pragma once

#include "behaviour/geometry/line.h"
#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik::MyMath {

/// Segments on one line count as crossing, and `intersection` is then (0, 0).
bool LineIntersection2D(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d, Vector2& intersection);
/// Parallel segments never cross.
bool LineIntersection2D(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d);

/// Seen from above. `point` lies on AB, `dist` from A in space. Parallel segments never cross.
bool LineIntersectionOnGround(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float& dist,
                              Vector3& point);
/// Segments on one line count as crossing, and `dist` is then 0.
bool LineIntersectionOnGround(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float& dist);
/// Segments that are nearly parallel never cross.
bool LineIntersectionOnGround(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);

// The same tests with a `Line2` or `Line3` for CD or for both segments. The y of a `Line2` is the ground's z.

namespace Detail {
inline Vector3 onGround(const Vector2& v) {
    return {v.x, 0.0f, v.y};
}
inline Vector3 onGround(const Vector3& v) {
    return v;
}
}  // namespace Detail

template <class Vector, class... Results>
bool LineIntersection2D(const Vector2& a, const Vector2& b, const Line<Vector>& cd, Results&... results) {
    return LineIntersection2D(a, b, Vector2(cd.start()), Vector2(cd.finish()), results...);
}

template <class Vector, class... Results>
bool LineIntersection2D(const Line<Vector>& ab, const Line<Vector>& cd, Results&... results) {
    return LineIntersection2D(Vector2(ab.start()), Vector2(ab.finish()), cd, results...);
}

template <class Vector, class... Results>
bool LineIntersectionOnGround(const Vector3& a, const Vector3& b, const Line<Vector>& cd, Results&... results) {
    return LineIntersectionOnGround(a, b, Detail::onGround(cd.start()), Detail::onGround(cd.finish()), results...);
}

template <class Vector, class... Results>
bool LineIntersectionOnGround(const Line<Vector>& ab, const Line<Vector>& cd, Results&... results) {
    return LineIntersectionOnGround(Detail::onGround(ab.start()), Detail::onGround(ab.finish()), cd, results...);
}

}  // namespace Tarvik::MyMath
