/*
 * Tests whether two segments cross, in the plane or seen from above, by solving for the crossing's
 * position along each. The functions share one set of cross products and differ in how they treat
 * parallel segments and what they report. Outputs are cleared before the test, so a false answer
 * leaves them zero.
 */
#include "behaviour/geometry/intersections.h"

#include "behaviour/geometry/my_math.h"

namespace Tarvik::MyMath {
namespace {

/// The lines through AB and CD meet at `rTop / den` of AB, which is `sTop / den` of CD.
template <class Number>
struct Crossing {
    // For A (0, 0), B (4, 0), C (1, -1) and D (1, 3) the products are 16, 4 and 4, so the lines
    // meet a quarter of the way along each, at (1, 0).
    Crossing(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d)
        : den(wedge(a, b, c, d)), rTop(wedge(c, d, c, a)), sTop(wedge(a, b, c, a)) {}

    bool parallel() const { return Zero(den); }
    // Has meaning only once the lines are known to be parallel. It compares lines, not extents, so
    // a gap between the segments makes no difference.
    bool collinear() const { return Zero(rTop) && Zero(sTop); }
    Number r() const { return rTop / den; }
    bool insideBoth() const { return den != 0 && inside(r()) && inside(sTop / den); }

    Number den;
    Number rTop;
    Number sTop;

private:
    static bool inside(Number t) { return t > Number{0} && t < Number{1}; }

    /// The cross product of the plane vectors PQ and UV.
    static Number wedge(const Vector2& p, const Vector2& q, const Vector2& u, const Vector2& v) {
        // The first operand of each subtraction is widened beforehand, so the double version also
        // subtracts in double.
        return (Number{q.x} - p.x) * (Number{v.y} - u.y) - (Number{q.y} - p.y) * (Number{v.x} - u.x);
    }
};

Crossing<float> groundCrossing(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    return {{a.x, a.z}, {b.x, b.z}, {c.x, c.z}, {d.x, d.z}};
}

}  // namespace

bool LineIntersection2D(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d, Vector2& intersection) {
    intersection = Vector2(0.0f);
    const Crossing<float> crossing(a, b, c, d);
    if (crossing.parallel()) return crossing.collinear();
    if (!crossing.insideBoth()) return false;
    intersection = a + crossing.r() * (b - a);
    return true;
}

bool LineIntersection2D(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    return Crossing<double>(a, b, c, d).insideBoth();
}

bool LineIntersectionOnGround(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float& dist,
                              Vector3& point) {
    dist = 0.0f;
    point = kZero;
    const auto crossing = groundCrossing(a, b, c, d);
    if (!crossing.insideBoth()) return false;
    dist = crossing.r() * length(b - a);
    // The height is AB's at that spot; CD may pass above or below it.
    point = a + crossing.r() * (b - a);
    return true;
}

bool LineIntersectionOnGround(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float& dist) {
    dist = 0.0f;
    const auto crossing = groundCrossing(a, b, c, d);
    if (crossing.parallel()) return crossing.collinear();
    if (!crossing.insideBoth()) return false;
    dist = crossing.r() * length(b - a);
    return true;
}

bool LineIntersectionOnGround(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const auto crossing = groundCrossing(a, b, c, d);
    return !crossing.parallel() && crossing.insideBoth();
}

}  // namespace Tarvik::MyMath
