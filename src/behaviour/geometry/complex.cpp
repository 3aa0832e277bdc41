/*
 * Does complex arithmetic, mostly through modulus and angle, and solves quartic equations with it.
 * Roots and powers share one path: the modulus is raised, the angle scaled, and the pair turned
 * back into real and imaginary parts. The solver finds a root of a cubic derived from the
 * coefficients, uses it to split the quartic into two quadratics, and returns the real parts of
 * their roots.
 */
#include "behaviour/geometry/complex.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "behaviour/geometry/my_math.h"

namespace Tarvik {
namespace {

Complex polar(float modulus, float angle) {
    return {modulus * std::cos(angle), modulus * std::sin(angle)};
}
float argument(Complex c) {
    return std::atan2(c.imaginary, c.real);
}

/// A modulus that counts as zero stays as it is, whatever the exponent.
float raisedModulus(Complex c, float exponent) {
    const float modulus = c.magnitude();
    return MyMath::Zero(modulus) ? modulus : std::pow(modulus, exponent);
}

Complex principalRoot(Complex c, float power) {
    // The angle lies between -pi and pi, so -4 with power 2 has angle pi and gives 2i.
    return polar(raisedModulus(c, 1.0f / power), argument(c) / power);
}

}  // namespace

float Complex::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

bool Complex::IsReal() const {
    return MyMath::Zero(imaginary);
}

float Complex::Round() const {
    // 5+4i gives 5 - 2 = 3, and 5-4i gives 5 + 2 = 7.
    return imaginary >= 0.0f ? real - std::sqrt(imaginary) : real + std::sqrt(-imaginary);
}

std::vector<Complex> Complex::Root(Complex c, float power) {
    constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;
    const float modulus = raisedModulus(c, 1.0f / power);
    std::vector<Complex> roots;
    // A power of 2.5 gives two roots, and one below 1 gives none.
    for (int k = 0; static_cast<float>(k) < std::floor(power); ++k)
        roots.push_back(polar(modulus, (argument(c) + kFullTurn * static_cast<float>(k)) / power));
    return roots;
}

Complex Complex::Exp(Complex c) {
    return polar(std::exp(c.real), c.imaginary);
}

Complex Complex::Log(Complex c) {
    return {std::log(c.magnitude()), argument(c)};
}

Complex Complex::Sin(Complex c) {
    return {std::sin(c.real) * std::cosh(c.imaginary), std::cos(c.real) * std::sinh(c.imaginary)};
}

Complex Complex::Cos(Complex c) {
    return {std::cos(c.real) * std::cosh(c.imaginary), -std::sin(c.real) * std::sinh(c.imaginary)};
}

std::string Complex::ToString() const {
    if (MyMath::Zero(real)) return fmt::format("{}i", imaginary);
    if (IsReal()) return fmt::format("{}", real);
    return fmt::format("{}{:+}i", real, imaginary);
}

Complex operator^(Complex c, float exponent) {
    // An exponent of 2.5 acts as 2, and -0.5 as -1.
    const float whole = std::floor(exponent);
    return polar(raisedModulus(c, whole), whole * argument(c));
}

namespace MyMath {
namespace {

std::vector<float> realFourthRoots(float value) {
    if (value < 0.0f) return {};
    if (value == 0.0f) return {0.0f};
    const float root = std::sqrt(std::sqrt(value));
    return {root, -root};
}

/// Of the three solutions of the resolvent cubic, the one that makes `base + 4 a T` largest: the solver divides by
/// the root of that.
Complex bestResolvent(float a, float b, float c, float d, float e, float base) {
    const float f = (27 * b * b * e + 27 * a * d * d + 2 * c * c * c - 72 * a * c * e - 9 * b * c * d) / 54;
    const float g = (c * c + 12 * a * e - 3 * b * d) / 9;
    // The difference can be negative even when all four roots are real; s is then imaginary.
    const Complex s = principalRoot(f * f - g * g * g, 2.0f);
    // Taking the larger sum avoids a cube root of nearly cancelled terms. It is close to 0 only
    // when f and g both are.
    Complex q = principalRoot((f + s).sqrMagnitude() >= (f - s).sqrMagnitude() ? f + s : f - s, 3.0f);
    Complex h = Zero(q.sqrMagnitude()) ? Complex() : g / q;

    constexpr Complex kThirdOfATurn(-0.5f, 0.8660254f);
    Complex best = q + h;
    for (int k = 1; k < 3; ++k) {
        // Turning q one way and h the other keeps their product at g, as each solution of the
        // cubic needs.
        q = q * kThirdOfATurn;
        h = h / kThirdOfATurn;
        if ((base + 4 * a * (q + h)).sqrMagnitude() > (base + 4 * a * best).sqrMagnitude()) best = q + h;
    }
    return best;
}

}  // namespace

std::vector<float> Quartic(float a, float b, float c, float d, float e) {
    if (Zero(b) && Zero(c) && Zero(d)) return realFourthRoots(-e / a);

    const float base = b * b - 8 * a * c / 3;
    const Complex t = bestResolvent(a, b, c, d, e, base);
    Complex w = principalRoot(base + 4 * a * t, 2.0f);
    Complex p = base;
    Complex r;
    // With no w to divide by, r stays 0 and p stays at base.
    if (Zero(w.sqrMagnitude())) {
        w = Complex();
    } else {
        p = 2 * base - 4 * a * t;
        r = (8 * a * b * c - 16 * a * a * d - 2 * b * b * b) / w;
    }

    // Only real parts survive, so a conjugate pair shows up as one number twice. For x^4 - 5x^2 +
    // 4, w is 6, p is 4 and r is 0, which gives -1, -2, 2 and 1.
    const float lower = principalRoot(p - r, 2.0f).real;
    const float upper = principalRoot(p + r, 2.0f).real;
    const float scale = 4 * a;
    return {(-b - w.real + lower) / scale, (-b - w.real - lower) / scale, (-b + w.real + upper) / scale,
            (-b + w.real - upper) / scale};
}

}  // namespace MyMath
}  // namespace Tarvik
