/*
 * Moves the camera and adjusts its zoom once per physics step. A glide started by MoveTo takes the
 * whole step, so following and zooming stand still until it ends. Otherwise the camera slides over
 * the chosen player or, without one, the ball. The chosen target is kept during a glide and
 * followed again afterwards.
 */
#include "match/pitch/soccer_camera_follower.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/graphics/camera.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "match/players/player_base.h"

namespace Tarvik {
namespace {

constexpr float kZoomRate = 0.2f;  // of the zoom factor, per second

}  // namespace

void SoccerCameraFollower::Describe(Fields<SoccerCameraFollower>& fields) {
    fields.add("ballTarget", &SoccerCameraFollower::ballTarget);
    fields.add("followSpeed", &SoccerCameraFollower::followSpeed);
    fields.add("minZoomSpeed", &SoccerCameraFollower::minZoomSpeed);
    fields.add("maxZoomSpeed", &SoccerCameraFollower::maxZoomSpeed);
    fields.add("minZoomFactor", &SoccerCameraFollower::minZoomFactor);
    fields.add("maxZoomFactor", &SoccerCameraFollower::maxZoomFactor);
}

void SoccerCameraFollower::OnCreate() {
    if (ballTarget) ballBody_ = ballTarget->sceneObject().findComponent<RigidBody>();
    camera_ = &sceneObject().requireComponent<Camera>();
    zoomFactor_ = maxZoomFactor;
    // The first field of view is kept as the base for every zoom; scaling the camera's current
    // value instead would compound from step to step.
    fieldOfView_ = camera_->fieldOfView;
}

void SoccerCameraFollower::SetFollowBall() {
    targetPlayer_ = nullptr;
}
void SoccerCameraFollower::SetFollowTargetPlayer(PlayerBase& player) {
    targetPlayer_ = &player;
}
void SoccerCameraFollower::SetPosition(Vector3 p) {
    transform().setPosition(p);
}
PlayerBase* SoccerCameraFollower::targetPlayer() const {
    return targetPlayer_.get();
}
Transform* SoccerCameraFollower::currentTarget() const {
    return targetPlayer_ ? &targetPlayer_->transform() : ballTarget.get();
}

void SoccerCameraFollower::MoveTo(Vector3 target, float timeToMove) {
    moving_ = true;
    moveTarget_ = target;
    moveTime_ = 0;
    moveDuration_ = timeToMove;
}

void SoccerCameraFollower::OnPhysicsStep() {
    if (moving_) return glide(Time::kPhysicsStep);
    if (const Transform* target = currentTarget()) {
        follow(*target, Time::kPhysicsStep);
        zoom(Time::kPhysicsStep);
    }
}

void SoccerCameraFollower::glide(float dt) {
    // smoothDamp gets the time that is left, which shrinks each step, and carries its speed over
    // in moveVelocity_.
    SetPosition(smoothDamp(transform().position(), moveTarget_, moveVelocity_, moveDuration_ - moveTime_, dt));
    moveTime_ += dt;
    if (nearlyEqual(moveVelocity_, kZero) || moveTime_ >= moveDuration_) moving_ = false;
}

void SoccerCameraFollower::follow(const Transform& target, float dt) {
    // The step is taken towards the target and then flattened, so a high camera eases in over it.
    const Vector3 from = transform().position();
    // With followSpeed 50 and a dt of 0.02 the step is at most 1 long. From 10 above a target 0.5
    // away in x, most of it points down and is dropped, leaving about 0.05 in x.
    SetPosition(from + clampLength(target.position() - from, followSpeed * dt) * Vector3(1, 0, 1));
}

void SoccerCameraFollower::zoom(float dt) {
    float speed = 0;
    // The ball's speed wins even while a player is followed; his own counts only when no ball body
    // was found.
    if (ballBody_)
        speed = length(ballBody_->velocity());
    else if (targetPlayer_)
        speed = targetPlayer_->Speed();

    // The lower bound avoids a division by zero when both zoom speeds are equal.
    const float span = std::max(maxZoomSpeed - minZoomSpeed, kTinyLength);
    const float wanted = interpolate(minZoomFactor, maxZoomFactor, (speed - minZoomSpeed) / span);
    // The factor changes by at most 0.2 a second, so going from 0.6 to 1 takes two seconds.
    zoomFactor_ += std::clamp(wanted - zoomFactor_, -kZoomRate * dt, kZoomRate * dt);
    camera_->fieldOfView = zoomFactor_ * fieldOfView_;
}

}  // namespace Tarvik
