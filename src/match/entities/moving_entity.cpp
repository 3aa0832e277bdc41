/*
 * Moves an entity by adding a force to its velocity and that velocity to its position, and turns
 * it by at most one step's share of its turn rate. Initialize must run first, since it sets the
 * limits that moving and turning obey.
 */
#include "match/entities/moving_entity.h"

#include <algorithm>
#include <cmath>

#include "behaviour/geometry/my_math.h"
#include "engine/core/clock.h"

namespace Tarvik {
namespace {

constexpr float kSmallestTurn = 1;  // degrees

}  // namespace

void MovingEntity::Initialize(Vector3 position, float radius, Vector3 heading, float mass, float turnRate,
                              float forceLimit, float speedLimit) {
    // Runs first, because it resets the bounding radius that is set below.
    GameEntity::Initialize();
    setPosition(position);
    velocity = kZero;
    mass_ = mass;
    // The mass must not be zero.
    inverseOfMass_ = 1 / mass;
    maxSpeed_ = speedLimit;
    setBoundingRadius(radius);
    maxForce = forceLimit;
    maxTurnRate = Time::kPhysicsStep * turnRate;
    SetForward(heading);
}

void MovingEntity::advance(Vector3 force) {
    // A force of 4 on a mass of 2 changes the velocity by 2, before the speed limit applies. The
    // position then follows from the new velocity.
    velocity = MyMath::ClampMagnitude(velocity + force * inverseOfMass_, maxSpeed_);
    setPosition(FuturePosition(Time::kPhysicsStep));
}

float MovingEntity::ClampTurnRate(float singedRate) const {
    return std::min(std::max(singedRate, -maxTurnRate), maxTurnRate);
}

float MovingEntity::limitedTurnToward(Vector3 target) const {
    const float angle = signedAngle(Forward(), normalized(target - position()), kUp);
    // With a limit of 7, an angle of 50 gives 7, -50 gives -7 and 0.6 gives 0.
    return std::abs(angle) < kSmallestTurn ? 0 : ClampTurnRate(angle);
}

float MovingEntity::RotateForwardToFacePosition(Vector3 target) {
    const float angle = limitedTurnToward(target);
    if (angle != 0) RotateForwardAround(angle);
    return angle;
}

bool MovingEntity::RotateToVelocity(Vector3 direction) {
    const float angle = signedAngle(Forward(), direction, kUp);
    if (MyMath::Zero(angle)) return false;
    RotateForwardAround(ClampTurnRate(angle));
    return true;
}

float MovingEntity::RotateAroundToFacePosition(Vector3 pivot, Vector3 target) {
    const float angle = limitedTurnToward(target);
    if (angle == 0) return 0;
    transform().rotateAround(pivot, kUp, angle);
    // The velocity turns by the same angle, so the entity keeps moving in the same direction
    // relative to its heading.
    velocity = MyMath::RotateAroundOrigin(velocity, angle);
    return angle;
}

void MovingEntity::RotateForwardAround(float angle) {
    transform().rotate(transform().up(), angle);
}

void MovingEntity::LookAt(Vector3 point) {
    transform().lookAt(point);
}

}  // namespace Tarvik
