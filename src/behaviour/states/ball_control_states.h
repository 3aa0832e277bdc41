/// States in which a field player receives the ball or keeps it.
#pragma once

#include <string_view>

#include "behaviour/states/player_state.h"

namespace Tarvik {

/// Takes control for his team and sprints to meet the pass under way. Fails when the team loses control.
class ReceiveBall final : public FieldPlayerState<ReceiveBall> {
public:
    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "ReceiveBall"; }
};

/// Stops the ball once and stands over it for a time.
class TrapBall final : public FieldPlayerState<TrapBall> {
public:
    float duration = 3.0f;  // seconds

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "TrapBall"; }

private:
    double endTime_ = 0.0;
};

/// Stops the ball and swings it from side to side in front of him for a time.
class StopBall final : public FieldPlayerState<StopBall> {
public:
    float delay = 1.0f;         // seconds
    float rotateAngle = 15.0f;  // degrees that the ball rolls each step

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "StopBall"; }

private:
    double stopTime_ = 0.0;
    float stopDir_ = 1.0f;  // +1 swings to his right
};

}  // namespace Tarvik
