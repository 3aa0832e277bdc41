/*
 * Turns a progress from 0 to 1 into an eased one. An ease code is split by arithmetic into a curve
 * family and a direction, so the order of the enum, the family table and the directions must
 * agree. The flash eases lie behind the families and take a path of their own.
 */
#include "engine/animation/easing.h"

#include <array>
#include <string>

#include "engine/core/error.h"
#include "engine/core/math.h"

namespace Engine {
namespace {

using Curve = float (*)(float);

// Four parabolas that meet at 0, where x is 1, 2 and 2.5, with peaks of 1/64, 1/16, 1/4 and
// finally 1 as t grows.
float bounceIn(float t) {
    constexpr float kSpan = 2.75f;
    const float x = (1.0f - t) * kSpan;
    if (x < 1.0f) return 1.0f - square(x);
    if (x < 2.0f) return 0.25f - square(x - 1.5f);
    if (x < 2.5f) return 0.0625f - square(x - 2.25f);
    return 0.015625f - square(x - 2.625f);
}

// Negative until t is about 0.63, then climbs to 1.
float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

// Gives about 0.001 at t = 0, not 0; `eased` never asks for the ends, so they stay exact.
float expoIn(float t) {
    return std::exp2(10.0f * (t - 1.0f));
}

float elasticIn(float t) {
    constexpr float kPeriod = 0.3f;
    return expoIn(t) * std::cos((t - 1.0f) * 2.0f * kPi / kPeriod);
}

/// Each family is its "in" curve; the other two are that curve mirrored. In the order of `Ease`.
constexpr std::array<std::pair<std::string_view, Curve>, 10> kFamilies{{
    {"Sine", [](float t) { return 1.0f - std::cos(t * kPi * 0.5f); }},
    {"Quad", square},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return square(square(t)); }},
    {"Quint", [](float t) { return t * square(square(t)); }},
    {"Expo", expoIn},
    {"Circ", [](float t) { return 1.0f - std::sqrt(1.0f - t * t); }},
    {"Elastic", elasticIn},
    {"Back", backIn},
    {"Bounce", bounceIn},
}};

constexpr std::array<std::string_view, 3> kDirections{"In", "Out", "InOut"};

// The second half of InOut is the first one turned around: Quad at 0.75 gives 1 - 0.5 * 0.25 =
// 0.875.
float directed(Curve in, std::size_t direction, float t) {
    if (direction == 0) return in(t);
    if (direction == 1) return 1.0f - in(1.0f - t);
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

std::size_t codesAfter(Ease first, Ease ease) {
    return static_cast<std::size_t>(ease) - static_cast<std::size_t>(first);
}

/// There, back, and there again.
float flash(Ease ease, float t) {
    // Folds t into three legs: 0 at t = 0, 1 at 1/3, 0 at 2/3 and 1 at the end.
    const float leg = std::abs(std::abs(3.0f * t - 1.0f) - 1.0f);
    return ease == Ease::Flash ? leg : directed(square, codesAfter(Ease::InFlash, ease), leg);
}

}  // namespace

Ease easeFromCode(std::int32_t code) {
    // The enum has a fixed underlying type, so any code may be cast before it is checked.
    const auto ease = static_cast<Ease>(code);
    if (ease < Ease::Linear || ease > Ease::InOutFlash) throw Error("{} is not an easing code (1 to 35)", code);
    return ease;
}

std::vector<std::pair<std::string_view, Ease>> enumNames(Ease) {
    // Static, because the returned views point into these strings.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{"Linear"};
        for (const auto& [family, curve] : kFamilies)
            for (const std::string_view direction : kDirections) all.push_back(std::string(direction).append(family));
        all.insert(all.end(), {"Flash", "InFlash", "OutFlash", "InOutFlash"});
        return all;
    }();
    std::vector<std::pair<std::string_view, Ease>> named;
    named.reserve(names.size());
    // The code is the position plus 1, so the names must be listed in the order of `Ease`.
    for (const std::string& name : names) named.emplace_back(name, static_cast<Ease>(named.size() + 1));
    return named;
}

float eased(Ease ease, float progress) {
    if (ease == Ease::Linear || progress <= 0.0f || progress >= 1.0f) return clamp01(progress);
    if (ease >= Ease::Flash) return flash(ease, progress);
    // OutCubic is 7 codes after InSine: 7 / 3 = 2 picks Cubic, and 7 % 3 = 1 picks Out.
    const std::size_t index = codesAfter(Ease::InSine, ease);
    return directed(kFamilies.at(index / kDirections.size()).second, index % kDirections.size(), progress);
}

}  // namespace Engine
