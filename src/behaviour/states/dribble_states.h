/// States in which a field player dribbles by kicking the ball and running after it.
#pragma once

#include <cstdint>
#include <string_view>

#include "behaviour/states/player_state.h"

namespace Tarvik {

/// Dribbles to a point. He takes control if he starts with the ball, and fails whenever he is not in control.
class KickDribbleState : public PlayerState<FieldPlayer> {
public:
    Vector3 target;
    float distance = 0.0f;  // the arrival radius

    void Enter(FieldPlayer& player) override;
    /// Gives up control.
    void Exit(FieldPlayer& player) override;

protected:
    bool hasArrived(const FieldPlayer& player) const;

private:
    float sqrDistance_ = 0.0f;
};

/// Kicks straight at the target, with the match's forces and not his own.
class DribbleToTarget final : public OneOf<DribbleToTarget, KickDribbleState> {
public:
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "DribbleToTarget"; }

private:
    void touch(FieldPlayer& player) const;
};

/// Kicks the way the force field points, and keeps control when he is done.
class AutoDribbleToTarget final : public OneOf<AutoDribbleToTarget, KickDribbleState> {
public:
    bool autoToGoal = false;  // the attacked goal replaces `target`

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "AutoDribbleToTarget"; }

private:
    void drawBallBack(FieldPlayer& player);
    void pushBallOn(FieldPlayer& player);

    bool trapped_ = false;  // since the target came to lie behind him
};

/// Brings the ball to his feet, then keeps it there with small touches as he runs.
class MagnetDribbleToTarget final : public OneOf<MagnetDribbleToTarget, KickDribbleState> {
public:
    bool autoToGoal = false;  // the attacked goal replaces `target`
    bool automatic = false;   // steer by the force field, not straight

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "MagnetDribbleToTarget"; }

private:
    enum class Phase : std::uint8_t { Trap, KickBack, AwaitBall, InControl };

    void gainControl(FieldPlayer& player, float touchForce);
    void carry(FieldPlayer& player, float touchForce) const;

    Phase phase_ = Phase::Trap;
};

/// Pulls the ball in, then moves sideways with it for a time without turning.
class LateralDribble final : public FieldPlayerState<LateralDribble> {
public:
    Vector3 orientation;    // the way to kick; reversed in place by `wrap`
    float duration = 0.0f;  // seconds
    bool wrap = false;      // turn back at half time

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "LateralDribble"; }

private:
    void moveSideways(FieldPlayer& player);

    bool lateral_ = false;  // the ball has been pulled in
    bool wrapped_ = false;
    double halfTime_ = 0.0;
    double endTime_ = 0.0;
};

/// Holds the ball at a distance as if on a spring, and never ends by itself.
class MagnetDribble final : public FieldPlayerState<MagnetDribble> {
public:
    float radius = 2.0f;
    float k = 8.0f;  // the spring constant

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "MagnetDribble"; }
};

}  // namespace Tarvik
