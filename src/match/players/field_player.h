#pragma once

#include "match/entities/state_machine.h"
#include "match/players/player_base.h"

namespace Tarvik {

/// An outfield player: steered by his state, he gathers speed and turns gradually.
class FieldPlayer final : public PlayerBase {
public:
    /// Without a start state he stands still and ignores telegrams.
    void Initialize(TeamBase& homeTeam, std::int32_t homeRegion, std::int32_t playerNo, State<FieldPlayer>* startState,
                    Vector3 heading, const PlayerProperty& prop, PlayerInfo playerInfo, std::int32_t roleIndex);

    void UpdateMine() override;
    bool HandleMessage(const Telegram& telegram) override { return stateMachine_.HandleMessage(telegram); }

    StateMachine<FieldPlayer>& stateMachine() { return stateMachine_; }
    const StateMachine<FieldPlayer>& stateMachine() const { return stateMachine_; }

    /// The opponent he is avoiding or breaking past.
    PlayerBase* opponent() const { return opponent_.get(); }
    void setOpponent(PlayerBase* opponent) { opponent_ = opponent; }

    /// A nearer opponent outside the cone hides the farther ones that follow him in the team's list.
    PlayerBase* GetOpponentInView(float halfCosine, float sqrDist) const;
    Vector3 LimitKickDirection(Vector3 direction) const;

private:
    void turn();

    Ref<PlayerBase> opponent_;
    StateMachine<FieldPlayer> stateMachine_{*this};
};

}  // namespace Tarvik
