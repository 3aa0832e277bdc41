#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class Collider;
}

namespace Tarvik {

class SoccerBall;
class SoccerBase;
class TeamBase;

/// One goal: it measures its mouth, counts what goes in and tells shooters where to aim.
class Goal : public Component {
public:
    Ref<SoccerBase> pitch;
    Ref<SoccerBall> ball;
    float reflectCoef = 0.5f;  // share of its speed that the ball keeps off the frame
    Ref<Transform> leftbottomTransform, rightbottomTransform, righttopTransform;
    std::vector<Ref<Collider>> reflectArr;
    std::vector<Ref<Transform>> outOfGoalRootArr;  // the children of each span a box for misses

    static void Describe(Fields<Goal>& fields);

    /// Names the team that defends this goal.
    void Initialize(TeamBase& team) { team_ = &team; }
    void Goaled();
    bool IsGoalReflect(const Collider& collider) const;
    /// A point to shoot at: in the middle `goalScale` of the mouth when `goaled`, otherwise in a miss box.
    /// `forward` aims just short of the line; `backward` aims low and to one side.
    virtual Vector3 Shoot(Vector3 ballPos, bool goaled, float goalScale, bool forward, bool backward) const;

    // The mouth is shrunk by the ball's radius, so a ball aimed inside it passes cleanly. Known from the start on.
    Vector3 groundCenter() const { return groundCenter_; }
    Vector3 goalCenter() const { return goalCenter_; }
    Vector3 minPost() const { return minPost_; }
    float goalWidth() const { return goalWidth_; }
    float goalHeight() const { return goalHeight_; }

    Vector3 forward() const { return forward_; }
    Vector3 right() const { return right_; }
    std::int32_t numGoalsScored() const { return numGoalsScored_; }
    TeamBase* team() const { return team_; }
    Collider* goalCollider() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct OutOfGoalRegion {
        Vector3 min, max;
    };

    void measureMouth();
    OutOfGoalRegion measureMissBox(const Transform& root) const;
    Vector3 missTarget() const;

    std::int32_t numGoalsScored_ = 0;
    Vector3 forward_, right_;
    Vector3 groundCenter_, goalCenter_, minPost_;
    float goalWidth_ = 0, goalHeight_ = 0;
    TeamBase* team_ = nullptr;  // lives as long as the pitch
    Ref<Collider> goalCollider_;
    std::vector<OutOfGoalRegion> missBoxes_;
};

}  // namespace Tarvik
