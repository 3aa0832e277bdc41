/// States in which the player in control gets past an opponent. With nobody in his way he succeeds at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "behaviour/states/player_state.h"

namespace Tarvik {

/// Sprints past the opponent, kicking the ball to the side of him on which he already stands.
class Avoidance final : public FieldPlayerState<Avoidance> {
public:
    float halfCosine = 0.0f;  // of the view cone in which an opponent counts
    float distance = 0.0f;    // how far ahead he counts

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "Avoidance"; }

private:
    float opponentSide_ = 0.0f;  // +1 for the opponent's right, -1 for his left
};

/// Sprints round the opponent to his back with the ball at his feet.
class Breakthrough final : public FieldPlayerState<Breakthrough> {
public:
    float breakDistance = 10.0f;  // how far ahead an opponent counts
    float cosine = 0.75f;         // of half the view cone

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "Breakthrough"; }
};

/// Draws the ball back from a defender, taps it from side to side, then breaks past him at an angle.
class PullAndBreak final : public FieldPlayerState<PullAndBreak> {
public:
    float spotDistance = 0.0f;    // how far ahead a defender counts
    float breakAngle = 0.0f;      // degrees from the line to the defender
    float stopDuration = 0.0f;    // seconds of tapping
    float wanderDuration = 0.0f;  // seconds for which the break wrong-foots the defender

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "PullAndBreak"; }

private:
    enum class Phase : std::uint8_t { Pull, Stop, Break };

    void planBreak(const FieldPlayer& player, const PlayerBase& defender);
    void pull(FieldPlayer& player);
    void tap(FieldPlayer& player);
    void startBreak(FieldPlayer& player);
    void breakPast(FieldPlayer& player);

    Ref<PlayerBase> opponent_;
    Phase phase_ = Phase::Pull;
    bool wandered_ = false;        // the defender watches the ball again
    bool rotated_ = false;         // the player faces `touchTarget_`
    bool ranWithoutBall_ = false;  // he reached `touchTarget_` without it, and now fetches it
    double stopEndTime_ = 0.0;
    double wanderEndTime_ = 0.0;
    float stopDir_ = 1.0f;  // the side of the next tap
    Vector3 origin_;
    Vector3 touchTarget_;
    Vector3 touchDirection_;
    float sqrRunway_ = 0.0f;  // the break ends this far from `origin_`, squared
};

}  // namespace Tarvik
