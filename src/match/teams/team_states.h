/// The phases in which the teams act without the trees: walking on, kicking off, swapping a player, walking off.
#pragma once

#include <string_view>

#include "match/entities/state_machine.h"
#include "match/teams/soccer_team.h"

namespace Tarvik {

/// The shared instance, and the fact that nobody sends telegrams to a team.
template <class Derived>
class TeamState : public State<SoccerTeam> {
public:
    static Derived& sharedInstance() {
        static Derived instance;
        return instance;
    }

    void Enter(SoccerTeam&) override {}
    void Execute(SoccerTeam&) override {}
    void Exit(SoccerTeam&) override {}
    bool OnMessage(SoccerTeam&, const Telegram&) final { return false; }
};

/// A phase during which the pitch runs nothing but the teams.
template <class Derived>
class TeamCeremony : public TeamState<Derived> {
public:
    void Enter(SoccerTeam& team) final {
        team.shouldBeRunning = true;
        begin(team);
    }
    void Exit(SoccerTeam& team) final { team.shouldBeRunning = false; }

private:
    virtual void begin(SoccerTeam& team) = 0;
};

/// Where a team rests while the trees play the match.
class Defending final : public TeamState<Defending> {
public:
    std::string_view Name() const override { return "Defending"; }
};

class Attacking final : public TeamState<Attacking> {
public:
    std::string_view Name() const override { return "Attacking"; }
};

/// Everybody walks from the tunnel to his place.
class EnterPitch final : public TeamCeremony<EnterPitch> {
public:
    void Execute(SoccerTeam& team) override;
    std::string_view Name() const override { return "EnterPitch"; }

private:
    void begin(SoccerTeam& team) override;
};

/// The players go home and the taker to the centre spot.
class PrepareForKickOff final : public TeamCeremony<PrepareForKickOff> {
public:
    void Execute(SoccerTeam& team) override;
    std::string_view Name() const override { return "PrepareForKickOff"; }

private:
    void begin(SoccerTeam& team) override;
};

/// The taker passes; play begins when the pass has been received, or clearly will not be.
class DoKickOff final : public TeamCeremony<DoKickOff> {
public:
    void Execute(SoccerTeam& team) override;
    std::string_view Name() const override { return "DoKickOff"; }

private:
    void begin(SoccerTeam& team) override;
};

/// One player walks to the bench and another takes his place.
class SwapSubstitude final : public TeamCeremony<SwapSubstitude> {
public:
    void Execute(SoccerTeam& team) override;
    std::string_view Name() const override { return "SwapSubstitude"; }

private:
    void begin(SoccerTeam& team) override;
};

/// The screen goes dark after the last round.
class FadeInExit final : public TeamCeremony<FadeInExit> {
public:
    void Execute(SoccerTeam& team) override;
    std::string_view Name() const override { return "FadeInExit"; }

private:
    void begin(SoccerTeam& team) override;
};

/// The screen clears on a tidied pitch.
class FadeOutExit final : public TeamCeremony<FadeOutExit> {
public:
    void Execute(SoccerTeam& team) override;
    std::string_view Name() const override { return "FadeOutExit"; }

private:
    void begin(SoccerTeam& team) override;
};

/// Everybody walks off, which ends the match.
class ExitPitch final : public TeamCeremony<ExitPitch> {
public:
    void Execute(SoccerTeam& team) override;
    std::string_view Name() const override { return "ExitPitch"; }

private:
    void begin(SoccerTeam& team) override;
};

}  // namespace Tarvik
