/// States in which a field player passes.
#pragma once

#include <string_view>

#include "behaviour/states/player_state.h"
#include "match/players/player_kinds.h"

namespace Tarvik {

/// Passes as soon as his cooldown allows, choosing whatever the caller has left open.
class AutoPassBall final : public FieldPlayerState<AutoPassBall> {
public:
    /// `None` leaves the choice to the passer, and the type he chose stays here for the next run.
    FunctionType passType = FunctionType::None;
    Ref<PlayerBase> forcedTargetPlayer;  // null leaves the choice to the passer
    Vector3 passOffset;                  // added to where the receiver will be
    bool forcedFail = false;             // pass to `forcedTargetPoint`, and to nobody
    Vector3 forcedTargetPoint;

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "AutoPassBall"; }

private:
    void passToPlayer(FieldPlayer& player);
    void kick(FieldPlayer& player, const Vector3& force, const Vector3& passTarget) const;
};

/// Stops the ball and, a step later, sends it along a curve. Fails when the player starts without it.
class CurveKickState : public PlayerState<FieldPlayer> {
public:
    Vector3 start;
    Vector3 middle;  // the control point
    Vector3 finish;

    void Enter(FieldPlayer& player) override;
};

/// A curved kick that counts as a pass.
class CurvePassState : public CurveKickState {
public:
    Ref<PlayerBase> receiver;  // may be null

    void Execute(FieldPlayer& player) override;
};

/// A curved pass.
class Bezier3PassBall final : public OneOf<Bezier3PassBall, CurvePassState> {
public:
    std::string_view Name() const override { return "Bezier3Ball"; }
};

/// A chip over a close marker.
class CloseFitBreakthrough final : public OneOf<CloseFitBreakthrough, CurvePassState> {
public:
    std::string_view Name() const override { return "CloseFitBreakthrough"; }
};

}  // namespace Tarvik
