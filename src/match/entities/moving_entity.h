#pragma once

#include "match/entities/game_entity.h"

namespace Tarvik {

/// An entity that moves as a point mass and turns at a limited rate. Angles are degrees about the vertical.
class MovingEntity : public GameEntity {
public:
    Vector3 velocity;
    float maxForce = 0;
    float maxTurnRate = 0;  // degrees per physics step

    float mass() const { return mass_; }
    float inverseOfMass() const { return inverseOfMass_; }
    float maxSpeed() const { return maxSpeed_; }
    void setMaxSpeed(float speed) { maxSpeed_ = speed; }

    float Speed() const { return length(velocity); }
    float SqrSpeed() const { return sqrLength(velocity); }
    bool IsSpeedMaxedOut() const { return maxSpeed_ * maxSpeed_ < SqrSpeed(); }
    Vector3 maxVelocity() const { return normalized(velocity) * maxSpeed_; }
    Vector3 FuturePosition(float t) const { return position() + velocity * t; }

    float ClampTurnRate(float singedRate) const;
    /// Returns the angle turned; less than a degree is not worth turning.
    float RotateForwardToFacePosition(Vector3 target);
    /// False when the entity already faces along `direction`.
    bool RotateToVelocity(Vector3 direction);
    float RotateAroundToFacePosition(Vector3 pivot, Vector3 target);
    void RotateForwardAround(float angle);
    void LookAt(Vector3 point);

protected:
    /// The share of its velocity that an entity keeps over a step in which nothing drives it.
    static constexpr float kCoasting = 0.8f;

    /// `turnRate` is in degrees per second.
    void Initialize(Vector3 position, float radius, Vector3 heading, float mass, float turnRate, float forceLimit,
                    float speedLimit);
    /// Moves by one step. A force is a change of momentum per step, not per second.
    void advance(Vector3 force);

private:
    float limitedTurnToward(Vector3 target) const;

    float mass_ = 1;
    float inverseOfMass_ = 1;
    float maxSpeed_ = 0;
};

}  // namespace Tarvik
