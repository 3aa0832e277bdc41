/// States in which a field player marks another for a set time.
#pragma once

#include <string_view>

#include "behaviour/states/player_state.h"

namespace Tarvik {

class SteeringBehivor;

/// The timing is kept on the player, so any number can mark at once. Succeeds at once with nobody to mark.
class MarkingState : public PlayerState<FieldPlayer> {
public:
    Ref<PlayerBase> targetPlayer;
    bool trackingBall = false;    // face the ball
    float maxVelocity = 20.0f;    // his sprinting speed unless above 0
    float delay = 0.2f;           // seconds before he moves
    float actionDuration = 5.0f;  // seconds, the delay included

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;

private:
    virtual void prepare(SteeringBehivor& steering, PlayerBase& leader) const = 0;
    virtual void start(SteeringBehivor& steering) const = 0;
    virtual void stop(SteeringBehivor& steering) const = 0;
};

/// Keeps to a fixed place beside the marked player.
class OffsetPursuit final : public OneOf<OffsetPursuit, MarkingState> {
public:
    Vector3 offset{0.0f, 0.0f, 8.0f};  // in the marked player's own frame

    std::string_view Name() const override { return "OffsetPursuit"; }

private:
    void prepare(SteeringBehivor& steering, PlayerBase& leader) const override;
    void start(SteeringBehivor& steering) const override;
    void stop(SteeringBehivor& steering) const override;
};

/// Stands between the marked player and a point to protect.
class RivetPursuit final : public OneOf<RivetPursuit, MarkingState> {
public:
    Vector3 rivetPoint;
    float rivetDistance = 5.0f;  // from the marked player

    std::string_view Name() const override { return "RivetPursuit"; }

private:
    void prepare(SteeringBehivor& steering, PlayerBase& leader) const override;
    void start(SteeringBehivor& steering) const override;
    void stop(SteeringBehivor& steering) const override;
};

}  // namespace Tarvik
