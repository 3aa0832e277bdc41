/// Dribbles in which the ball rolls along glued to the player. They fail only when he starts without it.
#pragma once

#include <string_view>

#include "behaviour/states/player_state.h"

namespace Tarvik {

class StickyDribbleState : public PlayerState<FieldPlayer> {
public:
    Vector3 target;
    float distance = 0.0f;        // the arrival radius
    float forcedVelocity = 0.0f;  // counts when above 0

    void Exit(FieldPlayer& player) override;

protected:
    void takeBall(FieldPlayer& player) const;
};

/// Steers by the force field, choosing anew after each cooldown.
class AutoStickyDribbleToTarget final : public OneOf<AutoStickyDribbleToTarget, StickyDribbleState> {
public:
    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "AutoStickyDribbleToTarget"; }

private:
    float sqrDistance_ = 0.0f;
};

/// Goes straight, at walking speed unless one is forced.
class StickyDribbleToTarget final : public OneOf<StickyDribbleToTarget, StickyDribbleState> {
public:
    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "StickyDribbleToTarget"; }
};

}  // namespace Tarvik
