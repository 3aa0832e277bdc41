/// States in which a field player goes for a ball that is not his. All fail when play stops.
#pragma once

#include <string_view>

#include "behaviour/states/player_state.h"

namespace Tarvik {

/// Runs after a loose ball until he has it.
class ChaseBall final : public FieldPlayerState<ChaseBall> {
public:
    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "ChaseBall"; }
};

/// Runs to the point that the pass under way is aimed at.
class RunToPass final : public FieldPlayerState<RunToPass> {
public:
    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "RunToPass"; }
};

/// Runs to the point a pass is aimed at, then goes for the ball. Fails when the pass is over.
class Intercept final : public FieldPlayerState<Intercept> {
public:
    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "Intercept"; }
};

/// Takes the ball from the other team. Fails as soon as his own team is in control.
class Steal final : public FieldPlayerState<Steal> {
public:
    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    void Exit(FieldPlayer& player) override;
    std::string_view Name() const override { return "Steal"; }
};

}  // namespace Tarvik
