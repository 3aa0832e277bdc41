#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class Camera;
class RigidBody;
}  // namespace Engine

namespace Tarvik {

class PlayerBase;

/// Slides the camera over the ball or a player at a fixed height, and zooms with the ball's speed.
class SoccerCameraFollower final : public Component {
public:
    Ref<Transform> ballTarget;
    float followSpeed = 50;
    float minZoomSpeed = 15, maxZoomSpeed = 30;        // the ball speeds between which the zoom changes
    float minZoomFactor = 0.6f, maxZoomFactor = 0.6f;  // of the camera's first field of view

    static void Describe(Fields<SoccerCameraFollower>& fields);

    void SetFollowBall();
    void SetFollowTargetPlayer(PlayerBase& player);
    void SetPosition(Vector3 p);
    /// Glides there; following waits until the glide is over.
    void MoveTo(Vector3 target, float timeToMove);

    PlayerBase* targetPlayer() const;
    Transform* currentTarget() const;
    bool moving() const { return moving_; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void glide(float dt);
    void follow(const Transform& target, float dt);
    void zoom(float dt);

    Ref<RigidBody> ballBody_;
    Ref<PlayerBase> targetPlayer_;
    Ref<Camera> camera_;
    float zoomFactor_ = 1;
    float fieldOfView_ = 0;

    bool moving_ = false;
    Vector3 moveTarget_, moveVelocity_;
    float moveDuration_ = 0, moveTime_ = 0;
};

}  // namespace Tarvik
