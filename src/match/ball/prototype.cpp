#include "match/ball/prototype.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/required.h"

namespace Tarvik {
namespace {

constexpr float kCarryHeight = 0.2f;
constexpr float kSpinPerSpeed = 10;  // degrees a frame

}  // namespace

void Player::Describe(Fields<Player>& fields) {
    fields.add("soccer", &Player::soccer);
    fields.add("rotationScale", &Player::rotationScale);
    fields.add("thrust", &Player::thrust);
    fields.add("controlAngle", &Player::controlAngle);
    fields.add("radius", &Player::radius);
}

void Player::OnStart() {
    body_ = &sceneObject().requireComponent<RigidBody>();
    controlCosine_ = std::cos(controlAngle * kDegreesToRadians);
}

void Player::OnPhysicsStep() {
    body_->setVelocity(transform().forward() * (Input::axis("Vertical") * thrust));
    body_->setAngularVelocity(kUp * (Input::axis("Horizontal") * rotationScale));
}

void Player::OnCollisionEnter(const Collision& collision) {
    if (!soccer || collision.collider.rigidBody() != &soccer->rigidbody()) return;
    const Vector3 toTouch = normalized(collision.point - transform().position());
    if (dot(toTouch, transform().forward()) >= controlCosine_) soccer->controller = this;
}

void Soccer::OnCreate() {
    body_ = &sceneObject().requireComponent<RigidBody>();
}

void Soccer::OnFrame() {
    if (!controller) return;
    const Transform& carrier = controller->transform();
    transform().setPosition(carrier.position() + carrier.forward() * controller->radius + carrier.up() * kCarryHeight);
    const float spin = length(controller->rigidbody().velocity()) * kSpinPerSpeed;
    transform().rotate(transform().rotation() * carrier.right(), spin);
}

void MySoccerBall::Describe(Fields<MySoccerBall>& fields) {
    fields.add("wallRoot", &MySoccerBall::wallRoot);
}

void MySoccerBall::OnCreate() {
    body_ = &sceneObject().requireComponent<RigidBody>();
    walls_ = Walls(required(wallRoot, "The ball's wallRoot"));
    friction_ = -sceneObject().requireComponent<Collider>().material.dynamicFriction;
}

void MySoccerBall::Kick(Vector3 direction, float force) {
    body_->setVelocity(normalized(direction) * force);
}

void MySoccerBall::Trap() {
    body_->setVelocity(kZero);
    body_->setAngularVelocity(kZero);
}

void MySoccerBall::PlaceAtPosition(Vector3 position) {
    Trap();
    transform().setPosition(position);
}

float MySoccerBall::TimeToCoverDistance(Vector3 from, Vector3 to, float force) const {
    return timeToRoll(from, to, force, friction_);
}
Vector3 MySoccerBall::FuturePosition(float time) const {
    return transform().position() + rolledIn(time, body_->velocity(), friction_);
}
Vector3 MySoccerBall::AddNoiseToKick(Vector3 ballPos, Vector3 target) {
    return SoccerBall::AddNoiseToKick(ballPos, target);
}
void MySoccerBall::OnCollisionEnter(const Collision& collision) {
    walls_.bounce(*body_, collision);
}

}  // namespace Tarvik
