#pragma once

#include "match/entities/state_machine.h"
#include "match/players/player_base.h"

namespace Tarvik {

/// The goalkeeper: he turns at once and keeps his eyes on the ball.
class GoalKeeper final : public PlayerBase {
public:
    void Initialize(TeamBase& homeTeam, std::int32_t homeRegion, std::int32_t playerNo, State<GoalKeeper>& startState,
                    Vector3 heading, const PlayerProperty& prop, PlayerInfo playerInfo, std::int32_t roleIndex);

    void UpdateMine() override;
    bool HandleMessage(const Telegram& telegram) override { return stateMachine_.HandleMessage(telegram); }

    StateMachine<GoalKeeper>& stateMachine() { return stateMachine_; }
    const StateMachine<GoalKeeper>& stateMachine() const { return stateMachine_; }

    /// Where he puts the ball back into play.
    Vector3 putbackPoint() const;
    /// The point of his goal line that follows the ball across the pitch.
    Vector3 GetRearInterposeTarget() const;
    bool TooFarFromGoalMouth() const;

private:
    StateMachine<GoalKeeper> stateMachine_{*this};
    float putbackDistance_ = 0;
};

}  // namespace Tarvik
