/// Complex numbers, and the quartic solver that needs them.
#pragma once

#include <string>
#include <vector>

namespace Tarvik {

struct Complex {
    float real = 0.0f;
    float imaginary = 0.0f;

    constexpr Complex() = default;
    /// Implicit, so that a float stands on either side of every operator.
    constexpr Complex(float r, float i = 0.0f) : real(r), imaginary(i) {}

    float Real() const { return real; }
    void setReal(float value) { real = value; }
    float Imaginary() const { return imaginary; }
    void setImaginary(float value) { imaginary = value; }

    float magnitude() const;
    float sqrMagnitude() const { return real * real + imaginary * imaginary; }
    static float Magnitude(Complex c) { return c.magnitude(); }
    static float SqrMagnitude(Complex c) { return c.sqrMagnitude(); }

    void Add(Complex other) { *this = *this + other; }
    bool IsReal() const;
    /// The real part, moved against the sign of the imaginary part by the square root of that part's size.
    float Round() const;

    /// The floor(`power`) roots, the principal one first. `power` must not be 0.
    static std::vector<Complex> Root(Complex c, float power);
    static std::vector<Complex> Sqrt(Complex c) { return Root(c, 2.0f); }
    std::vector<Complex> Root(float power) const { return Root(*this, power); }
    std::vector<Complex> Sqrt() const { return Sqrt(*this); }

    static Complex Exp(Complex c);
    static Complex Log(Complex c);
    static Complex Sin(Complex c);
    static Complex Cos(Complex c);

    /// As in "3+4i", "-2i" or "1.5".
    std::string ToString() const;

    friend Complex operator+(Complex a, Complex b) { return {a.real + b.real, a.imaginary + b.imaginary}; }
    friend Complex operator-(Complex a, Complex b) { return {a.real - b.real, a.imaginary - b.imaginary}; }
    friend Complex operator*(Complex a, Complex b) {
        return {a.real * b.real - a.imaginary * b.imaginary, a.real * b.imaginary + a.imaginary * b.real};
    }
    friend Complex operator/(Complex a, Complex b) {
        return a * Complex(b.real, -b.imaginary) * (1.0f / b.sqrMagnitude());
    }
    /// The power, with the exponent rounded down. Mind that `^` binds more loosely than `+` and `*`.
    friend Complex operator^(Complex c, float exponent);
};

namespace MyMath {

/// The real parts of the four roots of a x^4 + b x^3 + c x^2 + d x + e; `a` must not be 0. When b, c and d are all
/// zero the answer holds the real roots only: none, 0, or a pair.
std::vector<float> Quartic(float a, float b, float c, float d, float e);

}  // namespace MyMath
}  // namespace Tarvik
