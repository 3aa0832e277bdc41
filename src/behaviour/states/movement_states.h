/// States that take a field player to a place, or turn him toward one.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "behaviour/states/player_state.h"

namespace Tarvik {

/// Arrives somewhere at the player's present speed cap.
class ReturnState : public PlayerState<FieldPlayer> {
public:
    void Enter(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
};

/// Walks until he is inside his home region.
class ReturnHomeRegion final : public OneOf<ReturnHomeRegion, ReturnState> {
public:
    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "ReturnToHomeRegion"; }
};

/// Heads for his home region. During play it is enough to be inside the region he started the match in.
class ReturnDefaultRegion final : public OneOf<ReturnDefaultRegion, ReturnState> {
public:
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "ReturnDefaultRegion"; }
};

/// Walks to the kick-off position.
class ReturnKickOff final : public OneOf<ReturnKickOff, ReturnState> {
public:
    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "ReturnKickOff"; }
};

/// Runs from one field area of the match script's formation to the next, and never ends by itself.
class RunFormation final : public FieldPlayerState<RunFormation> {
public:
    // Accepted from callers and not read: the match script chooses the way.
    std::vector<std::int32_t> regionArr;
    std::int32_t regionIndex = 0;

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "RunFormation"; }
};

/// Runs through way-points in order.
class RunPath final : public FieldPlayerState<RunPath> {
public:
    std::vector<Vector3> regionArr;

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "RunPath"; }
};

/// Runs to a point without the ball, facing his way unless told otherwise.
class RunningState : public PlayerState<FieldPlayer> {
public:
    Vector3 target;
    float forcedVelocity = 0.0f;  // counts when above 0
    bool trackingBall = false;    // face the ball
    bool isTracking = false;      // face `trackingTarget`; this wins over `trackingBall`
    Vector3 trackingTarget;

    void Exit(FieldPlayer& player) override;

protected:
    void chooseFacing(FieldPlayer& player) const;
};

/// Runs straight, at walking speed unless one is forced.
class RunToTarget final : public OneOf<RunToTarget, RunningState> {
public:
    float sqrDistance = 0.0f;  // the arrival radius, squared

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "RunToTarget"; }
};

/// Takes control for his team and runs round opponents as a dribbler would. The force field sets his speed;
/// `forcedVelocity` only sets how far ahead he aims.
class MovementToTarget final : public OneOf<MovementToTarget, RunningState> {
public:
    float distance = 0.0f;  // the arrival radius

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "MovementToTarget"; }

private:
    float sqrDistance_ = 0.0f;
};

/// Runs along a curve, and fails when play stops.
class ArcToTarget final : public OneOf<ArcToTarget, RunningState> {
public:
    float distanceWeight = 0.0f;  // where the curve bulges, from 0 at the player to 1 at the target
    float offsetWeight = 0.0f;    // how far it bulges, as a share of the distance

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "ArcToTarget"; }
};

/// Turns on the spot and brings the ball round with him. Fails only when he starts without it.
class RotateTowardsToTarget final : public FieldPlayerState<RotateTowardsToTarget> {
public:
    Vector3 target;
    float angleOfAhead = 5.0f;  // degrees either way that count as facing

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "RotateTowardsToTarget"; }

private:
    float cosineOfAhead_ = 0.0f;
};

}  // namespace Tarvik
