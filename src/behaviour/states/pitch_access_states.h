/// States in which players sprint onto the pitch, off it, and to and from the bench. None of them fails.
#pragma once

#include <cstdint>
#include <string_view>

#include "behaviour/states/player_state.h"

namespace Tarvik {

/// Comes out of the tunnel and goes to his place: his seat, the kick-off position or his home region.
template <class Player>
class EnterPitchState : public PlayerState<Player> {
public:
    // Raises the speed cap to sprinting and lays the whole path at once, so his place is settled
    // on entry.
    void Enter(Player& player) override;
    // Finishing the path is not enough: a field player must also have turned toward the ball, and
    // a goalkeeper is set facing the field.
    void Execute(Player& player) override;
    // Ends the path following and lowers the cap to walking speed.
    void Exit(Player& player) override;
};

/// Leaves the pitch for the tunnel.
template <class Player>
class ExitPitchState : public PlayerState<Player> {
public:
    // Lays a path of two points, the edge of the pitch and then the tunnel.
    void Enter(Player& player) override;
    // Succeeds as soon as the path is finished, whichever way he faces.
    void Execute(Player& player) override;
    void Exit(Player& player) override;
};

// Serves as a template argument, so each value gives a separate state type and the place cannot
// change at run time.
enum class SubstitutionPlace : std::uint8_t { HomeRegion, Seat };

/// Goes straight to his place in a substitution.
template <class Player, SubstitutionPlace kPlace>
class SubstitutionState : public PlayerState<Player> {
public:
    // Steers by arriving at a single target and not by a path, so the tunnel plays no part.
    void Enter(Player& player) override;
    // Ends on reaching the target, with no turn toward the ball or the field.
    void Execute(Player& player) override;
    void Exit(Player& player) override;
};

// These keep other sources from instantiating the templates themselves. The bodies are in
// pitch_access_states.cpp, and the list of instantiations there has to match this one.
extern template class EnterPitchState<FieldPlayer>;
extern template class EnterPitchState<GoalKeeper>;
extern template class ExitPitchState<FieldPlayer>;
extern template class ExitPitchState<GoalKeeper>;
extern template class SubstitutionState<FieldPlayer, SubstitutionPlace::HomeRegion>;
extern template class SubstitutionState<FieldPlayer, SubstitutionPlace::Seat>;
extern template class SubstitutionState<GoalKeeper, SubstitutionPlace::HomeRegion>;
extern template class SubstitutionState<GoalKeeper, SubstitutionPlace::Seat>;

// The concrete states add only a name; all behaviour comes from the template given as the second
// argument.
class FieldPlayerEnterPitch final : public OneOf<FieldPlayerEnterPitch, EnterPitchState<FieldPlayer>> {
public:
    std::string_view Name() const override { return "FieldPlayerEnterPitch"; }
};

class GoalKeeperEnterPitch final : public OneOf<GoalKeeperEnterPitch, EnterPitchState<GoalKeeper>> {
public:
    std::string_view Name() const override { return "GoalKeeperEnterPitch"; }
};

class FieldPlayerExitPitch final : public OneOf<FieldPlayerExitPitch, ExitPitchState<FieldPlayer>> {
public:
    std::string_view Name() const override { return "FieldPlayerExitPitch"; }
};

class GoalKeeperExitPitch final : public OneOf<GoalKeeperExitPitch, ExitPitchState<GoalKeeper>> {
public:
    std::string_view Name() const override { return "GoalKeeperExitPitch"; }
};

// Brings a field player on: his target is the centre of his home region.
class GotoPitch final : public OneOf<GotoPitch, SubstitutionState<FieldPlayer, SubstitutionPlace::HomeRegion>> {
public:
    std::string_view Name() const override { return "GotoPitch"; }
};

// The same way on for a goalkeeper, who likewise is not turned to face the field here.
class GoalKeeperGotoPitch final
    : public OneOf<GoalKeeperGotoPitch, SubstitutionState<GoalKeeper, SubstitutionPlace::HomeRegion>> {
public:
    std::string_view Name() const override { return "GoalKeeperGotoPitch"; }
};

// Takes a field player off to the seat his team assigns him.
class GotoSubstitude final : public OneOf<GotoSubstitude, SubstitutionState<FieldPlayer, SubstitutionPlace::Seat>> {
public:
    std::string_view Name() const override { return "GotoSubstitude"; }
};

// Takes a goalkeeper to his seat by the same rule.
class GoalKeeperGotoSubstitude final
    : public OneOf<GoalKeeperGotoSubstitude, SubstitutionState<GoalKeeper, SubstitutionPlace::Seat>> {
public:
    std::string_view Name() const override { return "GoalKeeperGotoSubstitude"; }
};

}  // namespace Tarvik
