#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik {

/// A quadratic Bezier curve, and a flight along it that slows at a constant rate.
///
/// A flight is `Set` with velocity 0, `Prepare`, then `Run` once a physics step for as long as it answers true.
class Bezier3 {
public:
    /// The deceleration along the curve, in units per second squared.
    static inline float acceleration = 4.81f;
    /// The curve is measured in `referenceSlices` chords for every `referenceDistance` of its control polygon.
    static inline float referenceDistance = 50.0f;
    static inline std::int32_t referenceSlices = 50;
    static void SetReference(float refDistance, std::int32_t refSlices);

    Bezier3() = default;
    Bezier3(const Vector3& start, const Vector3& middle, const Vector3& finish, float velocity) {
        Set(start, middle, finish, velocity);
    }

    /// With velocity 0 the curve plans its own duration and launch speed. Any other keeps the last plan's duration.
    void Set(const Vector3& start, const Vector3& middle, const Vector3& finish, float velocity);

    void Prepare();
    /// Flies one physics step; false once the flight is over.
    bool Run();

    const Vector3& CurrentPosition() const { return currentPosition_; }
    /// The exit direction at the flight's present speed.
    Vector3 Velocity() const { return tangentDirection_ * (bezierVelocity_ - bezierTime_ * acceleration); }

    Vector3 GetPoint(float t) const;
    /// Measures the curve, and notes its last chord as the exit direction.
    float GetDistance();
    /// The launch speed that covers the curve in `duration` seconds.
    float GetVelocity(float duration);
    /// The point after `time` seconds, by true length along the chords.
    Vector3 getPosition(float time) const;

private:
    Vector3 chordEnd(std::int32_t index) const;
    float flownBy(float time) const { return bezierVelocity_ * time - 0.5f * acceleration * time * time; }

    Vector3 start_;
    Vector3 middle_;
    Vector3 finish_;
    std::int32_t numberOfSlice_ = 0;
    Vector3 currentPosition_;
    float bezierDuration_ = 0.0f;  // seconds
    float bezierVelocity_ = 0.0f;  // at the launch
    float bezierTime_ = 0.0f;      // seconds flown
    float bezierDistance_ = 0.0f;
    Vector3 tangentDirection_;
};

}  // namespace Tarvik
