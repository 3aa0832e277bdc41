/*
 * Moves the ball in one of three ways: freely as a rigid body, along a curve during which the body
 * is kinematic, or by placing it in front of a carrier at each physics step. A running curve takes
 * precedence over a carrier. Creation comes first, since it caches the body, mass and friction
 * that the other methods rely on. Trapping is the common reset: gluing and placing both go through
 * it, so they also end a curve and a pass. Contacts are offered to the walls before the goals.
 */
#include "match/ball/soccer_ball.h"

#include <algorithm>

#include "behaviour/geometry/my_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "match/entities/required.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_base.h"
#include "match/pitch/soccer_param.h"
#include "match/players/player_base.h"

namespace Tarvik {
namespace {

/// Keeps a glued ball just inside its carrier's kicking distance.
constexpr float kGlueMargin = 0.01f;

Vector3 atBalanceHeight(Vector3 point) {
    return {point.x, SoccerBase::live().playerBalanceHeight, point.z};
}

// Zero as the lower bound keeps a negative strength from turning the brake into a push along the
// motion. A strength of 5 under a limit of 3 gives 3, and a strength of -1 gives nothing.
Vector3 against(Vector3 motion, float strength, float limit) {
    return -normalized(motion) * std::min(std::max(strength, 0.0f), limit);
}

}  // namespace

void SoccerBall::Describe(Fields<SoccerBall>& fields) {
    fields.add("mineGoal", &SoccerBall::mineGoal);
    fields.add("opponentGoal", &SoccerBall::opponentGoal);
    fields.add("wallRoot", &SoccerBall::wallRoot);
    fields.add("airHeight", &SoccerBall::airHeight);
    fields.add("stickyAngle", &SoccerBall::stickyAngle);
}

void SoccerBall::OnCreate() {
    body_ = &sceneObject().requireComponent<RigidBody>();
    // An empty wallRoot throws here, so a badly set up scene shows at creation and not at the
    // first bounce.
    walls_ = Walls(required(wallRoot, "The ball's wallRoot"));

    const auto& sphere = sceneObject().requireComponent<SphereCollider>();
    friction_ = -sphere.material.dynamicFriction;
    mass_ = body_->mass;
    // Measured once, so a later change of scale does not reach the radius.
    boundingRadius_ = sphere.radius * MyMath::Max(transform().scale());

    sleepThreshold_ = body_->sleepThreshold;
    velocityDragForce_ = (body_->drag + sphere.material.dynamicFriction) * Physics::kGravity - sleepThreshold_;
    restAngularVelocityForce_ = 1 - body_->angularDrag;
}

Vector3 SoccerBall::position() const {
    return transform().position();
}
void SoccerBall::setPosition(Vector3 position) {
    transform().setPosition(position);
}
Vector3 SoccerBall::groundPosition() const {
    return atBalanceHeight(position());
}
Vector3 SoccerBall::velocity() const {
    return body_->velocity();
}
float SoccerBall::Speed() const {
    return length(velocity());
}
bool SoccerBall::isKinematic() const {
    return body_->isKinematic();
}
void SoccerBall::setIsKinematic(bool kinematic) {
    body_->setIsKinematic(kinematic);
}

void SoccerBall::Kick(Vector3 direction, float force) {
    Kick(normalized(direction) * force);
}

void SoccerBall::Kick(Vector3 force) {
    body_->addImpulse(force);
    body_->addTorqueImpulse(cross(force, kUp));
}

void SoccerBall::Pass(Vector3 target, Vector3 force) {
    Kick(force);
    PassBall(target);
}

void SoccerBall::PassBall(Vector3 target) {
    passing_ = true;
    passingTarget_ = atBalanceHeight(target);
}

void SoccerBall::Trap() {
    // The curve has to end first: that makes the body dynamic again before its velocities are
    // cleared, and keeps the next step from carrying the ball on along the curve.
    if (bezierRunning_) FinishBezier();
    passing_ = false;
    body_->setVelocity(kZero);
    body_->setAngularVelocity(kZero);
}

void SoccerBall::TrapByVelocity(float maximum) {
    // With a maximum of 3, a speed of 10 drops to 7 and a speed of 2 drops to 0, so the ball is
    // not sent backwards.
    body_->setVelocity(velocity() - MyMath::ClampMagnitude(velocity(), maximum));
    body_->setAngularVelocity(kZero);
}

void SoccerBall::TrapByForce(float maxForce, float maxTorque) {
    const Vector3 spin = body_->angularVelocity();
    body_->addImpulse(against(velocity(), Speed() - velocityDragForce_, maxForce));
    body_->addTorqueImpulse(against(spin, restAngularVelocityForce_ * length(spin) - sleepThreshold_, maxTorque));
}

void SoccerBall::PlaceAtPosition(Vector3 position) {
    // Setting the position alone would keep the velocity. The glue is left as it is, so a carried
    // ball returns to its carrier at the next step.
    Trap();
    setPosition(position);
}

void SoccerBall::Rotate(Vector3 eulerAngles, Space space) {
    const Quaternion turn = rotationFromEuler(eulerAngles);
    const Quaternion before = transform().rotation();
    // Multiplying on the left turns about the world's axes, on the right about the ball's own.
    transform().setRotation(space == Space::World ? turn * before : before * turn);
}

void SoccerBall::RotateAround(Vector3 point, float angle) {
    transform().rotateAround(point, kUp, angle);
}

PlayerBase* SoccerBall::stickyPlayer() const {
    return stickyPlayer_.get();
}

void SoccerBall::StickToPlayer(PlayerBase& player) {
    Trap();
    stickyRotating_ = false;
    stickyPlayer_ = &player;
    stickyRadius_ = SoccerParam::PlayerKickingDistance - kGlueMargin;
}

void SoccerBall::StickToPlayerWithRotating(PlayerBase& player) {
    StickToPlayer(player);
    // Set after the call, because StickToPlayer clears the flag.
    stickyRotating_ = true;
}

void SoccerBall::UnstickToPlayer() {
    stickyPlayer_ = nullptr;
    stickyRotating_ = false;
}

void SoccerBall::UnstickToPlayer(const PlayerBase& player) {
    // A player who has already lost the ball to another cannot release it from the new carrier.
    if (stickyPlayer_ == &player) UnstickToPlayer();
}

void SoccerBall::RunBezier(Vector3 start, Vector3 middle, Vector3 finish) {
    curve_.Set(start, middle, finish, 0);
    curve_.Prepare();
    bezierRunning_ = true;
    // While kinematic, the body is not moved by forces or gravity, which would pull it off the
    // curve.
    setIsKinematic(true);
}

void SoccerBall::FinishBezier() {
    setIsKinematic(false);
    bezierRunning_ = false;
}

float SoccerBall::TimeToCoverDistance(Vector3 from, Vector3 to, float force) const {
    // An impulse divided by the mass is the starting speed: a force of 4 on a mass of 0.5 starts
    // the ball at 8.
    return timeToRoll(from, to, force / mass_, friction_);
}

Vector3 SoccerBall::FuturePosition(float time) const {
    // The vertical part of the velocity is dropped, so a flying ball is treated as one rolling
    // below itself.
    return groundPosition() + rolledIn(time, velocity() * Vector3(1, 0, 1), friction_);
}

Vector3 SoccerBall::AddNoiseToKick(Vector3 ballPos, Vector3 target) {
    // An accuracy of 0.9 passes 0.1 * 180 = 18 degrees as the bound. The target is swung about the
    // ball, so its distance stays the same.
    const float widestMiss = (1 - SoccerParam::PlayerKickingAccuracy) * 180;
    return ballPos + MyMath::RotateAroundOrigin(target - ballPos, MyMath::RandFloat(widestMiss));
}

void SoccerBall::OnPhysicsStep() {
    if (bezierRunning_) flyCurve();
    // The flag is read again instead of using an else, because flyCurve may just have ended the
    // curve. A glued ball then joins its carrier in the same step.
    if (!bezierRunning_ && stickyPlayer_) followCarrier(*stickyPlayer_);
}

void SoccerBall::flyCurve() {
    if (curve_.Run()) {
        transform().rotate(kForward, stickyAngle);
        body_->movePosition(curve_.CurrentPosition());
    } else {
        FinishBezier();
        // Comes after FinishBezier, since a kinematic body does not move by its velocity. The ball
        // leaves the curve at the curve's own velocity.
        body_->setVelocity(curve_.Velocity());
    }
}

void SoccerBall::followCarrier(const PlayerBase& carrier) {
    setPosition(carrier.position() + carrier.Forward() * stickyRadius_);
    if (stickyRotating_) transform().rotate(carrier.Side(), stickyAngle);
}

void SoccerBall::OnCollisionEnter(const Collision& collision) {
    if (walls_.bounce(*body_, collision)) return;
    const auto hitsFrameOf = [&](const Ref<Goal>& goal) { return goal && goal->IsGoalReflect(collision.collider); };
    if (hitsFrameOf(mineGoal) || hitsFrameOf(opponentGoal)) body_->setVelocity(velocity() * mineGoal->reflectCoef);
}

void SoccerBall::OnTriggerEnter(Collider& other) {
    // Outside a running game, a ball that enters a goal counts for nothing.
    if (!SoccerBase::live().gameRunning()) return;
    for (const auto& goal : {mineGoal, opponentGoal})
        if (goal && goal->goalCollider() == &other) return goal->Goaled();
}

}  // namespace Tarvik
