/// Dribbles in which the ball is not kicked but swings ahead of the player on a spring.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "behaviour/states/player_state.h"
#include "match/players/player_kinds.h"

namespace Tarvik {

/// The player turns to his target while one tap sends the ball to a spot ahead of him. From then on the ball is
/// placed each step, on a frictionless spring that gets a push whenever it has swung back. He gives up control
/// when the state ends.
class ElasticDribbleState : public PlayerState<FieldPlayer> {
public:
    float elasticCoefficient = 50.0f;  // the spring constant
    float rotateAngle = 15.0f;         // degrees that the ball rolls each step
    float forcedVelocity = -1.0f;      // counts when above 0
    Vector3 target;

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;

protected:
    struct Spring {
        float stiffness = 0.0f;
        float rest = 0.0f;  // how far ahead of the player
        float displacement = 0.0f;
        float velocity = 0.0f;
    };

    struct Touch {
        float force;
        CDType cooldown;
    };

private:
    /// Answers how far short of the target the dribble ends, or nothing when there is no way to go.
    virtual std::optional<float> prepareRoute() = 0;
    virtual Touch steer(FieldPlayer& player) = 0;
    virtual void stopSteering(FieldPlayer& player) const = 0;
    /// Called once, about a second's run from the end.
    virtual void tighten(Spring& spring) const = 0;
    virtual bool hasArrived(const FieldPlayer& player) const = 0;

    /// These two answer true for a step that they have used.
    bool turn(FieldPlayer& player);
    bool tap(FieldPlayer& player);
    void swing(FieldPlayer& player, const Touch& touch);

    Spring spring_;
    bool forwarded_ = false;  // the turn and the tap are planned
    bool trapped_ = false;    // the tap has reached its spot
    bool targetSoNear_ = false;
    float sqrSoDistance_ = 0.0f;
    float signedTurnRate_ = 0.0f;  // degrees still to turn
    Vector3 ballTarget_;
};

/// Steers by the force field.
class AutoElasticDribbleToTarget final : public OneOf<AutoElasticDribbleToTarget, ElasticDribbleState> {
public:
    float distance = 0.0f;    // the arrival radius
    bool autoToGoal = false;  // steer for the attacked goal; `target` is still where the dribble ends

    std::string_view Name() const override { return "AutoElasticDribbleToTarget"; }

private:
    std::optional<float> prepareRoute() override;
    Touch steer(FieldPlayer& player) override;
    void stopSteering(FieldPlayer& player) const override;
    void tighten(Spring& spring) const override;
    bool hasArrived(const FieldPlayer& player) const override;

    float sqrDistance_ = 0.0f;
};

/// Follows a path, whose last point becomes `target`. Fails on an empty one.
class ElasticDribbleAlongPath final : public OneOf<ElasticDribbleAlongPath, ElasticDribbleState> {
public:
    void SetPath(std::span<const Vector3> path) { waypointList_.assign(path.begin(), path.end()); }

    std::string_view Name() const override { return "ElasticDribbleAlongPath"; }

private:
    std::optional<float> prepareRoute() override;
    Touch steer(FieldPlayer& player) override;
    void stopSteering(FieldPlayer& player) const override;
    void tighten(Spring& spring) const override;
    bool hasArrived(const FieldPlayer& player) const override;

    std::vector<Vector3> waypointList_;
    bool pathGenerated_ = false;  // the steering has the path
};

}  // namespace Tarvik
