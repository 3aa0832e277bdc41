/*
 * Plans a flight along a quadratic curve and steps it through time under constant deceleration.
 * Set fixes the number of chords first, since the measured length depends on it and the launch
 * speed depends on that length. Run then turns the time flown into a share of the length, and the
 * share into a point. Measuring also draws the curve and its straight chord for debugging.
 */
#include "behaviour/geometry/bezier3.h"

#include <algorithm>

#include "behaviour/geometry/pass_duration.h"
#include "engine/core/clock.h"
#include "engine/graphics/debug_draw.h"

namespace Tarvik {
namespace {

/// Most flights are raised to this speed, and so end well before their planned duration.
constexpr float kSlowestLaunch = 60.0f;
/// Keeps a wild control point from stalling the measurement.
constexpr float kMostSlices = 100000.0f;

constexpr Color kCurveColor{0, 1, 0, 1};
constexpr Color kStraightColor{0, 0, 1, 1};
constexpr float kCurveShownFor = 300.0f;  // seconds

}  // namespace

void Bezier3::SetReference(float refDistance, std::int32_t refSlices) {
    referenceDistance = refDistance;
    referenceSlices = refSlices;
}

void Bezier3::Set(const Vector3& start, const Vector3& middle, const Vector3& finish, float velocity) {
    start_ = start;
    middle_ = middle;
    finish_ = finish;
    bezierVelocity_ = velocity;

    const float polygon = length(middle - start) + length(finish - middle);
    const float slices = polygon * static_cast<float>(referenceSlices) / referenceDistance;
    // At the default references a polygon of 30 units gets 30 chords. Below one chord's worth the
    // count is 0, so a fresh plan measures no length and Run refuses to start.
    numberOfSlice_ = slices >= 1.0f ? static_cast<std::int32_t>(std::min(slices, kMostSlices)) : 0;
    if (velocity > 0.0f) return;

    bezierDuration_ = AIFunctions::GetPassDuration(start, finish);
    // A 40-unit curve planned for 2 s needs 20 + 4.81 = 24.81, is raised to 60, and so is flown in
    // about 0.69 s.
    bezierVelocity_ = std::max(GetVelocity(bezierDuration_), kSlowestLaunch);
}

void Bezier3::Prepare() {
    bezierTime_ = 0.0f;
    currentPosition_ = start_;
}

bool Bezier3::Run() {
    if (bezierTime_ >= bezierDuration_ || bezierDistance_ <= 0.0f) return false;
    const float fraction = flownBy(bezierTime_) / bezierDistance_;
    if (fraction > 1.0f) return false;

    // The fraction of the length serves as the curve's parameter; at these speeds nobody sees the difference.
    currentPosition_ = GetPoint(fraction);
    // Time moves on after the position is set, so the first step after Prepare stays at the start.
    bezierTime_ += Time::kPhysicsStep;
    return true;
}

Vector3 Bezier3::GetPoint(float t) const {
    const float rest = 1.0f - t;
    return rest * rest * start_ + 2.0f * rest * t * middle_ + t * t * finish_;
}

float Bezier3::GetDistance() {
    DebugDraw::line(start_, finish_, kStraightColor, kCurveShownFor);
    if (numberOfSlice_ == 0) return 0.0f;
    float sum = 0.0f;
    for (std::int32_t i = 0; i < numberOfSlice_; ++i) {
        const Vector3 from = chordEnd(i);
        const Vector3 to = chordEnd(i + 1);
        sum += distance(from, to);
        DebugDraw::line(from, to, kCurveColor, kCurveShownFor);
    }
    tangentDirection_ = normalized(finish_ - chordEnd(numberOfSlice_ - 1));
    return sum;
}

float Bezier3::GetVelocity(float duration) {
    bezierDistance_ = GetDistance();
    return bezierDistance_ / duration + 0.5f * acceleration * duration;
}

Vector3 Bezier3::getPosition(float time) const {
    if (time >= bezierDuration_) return finish_;
    float left = flownBy(time);
    // Spends the flown distance chord by chord until the rest ends inside one.
    for (std::int32_t i = 0; i < numberOfSlice_ && left >= 0.0f; ++i) {
        const Vector3 chord = chordEnd(i + 1) - chordEnd(i);
        if (left <= length(chord)) return chordEnd(i) + normalized(chord) * left;
        left -= length(chord);
    }
    return start_;
}

Vector3 Bezier3::chordEnd(std::int32_t index) const {
    return GetPoint(static_cast<float>(index) / static_cast<float>(numberOfSlice_));
}

}  // namespace Tarvik
