/// States in which a field player shoots.
#pragma once

#include <string_view>

#include "behaviour/states/pass_states.h"

namespace Tarvik {

/// Kicks at a point that the goal picks, with the match's shooting force and whatever his cooldown.
class Shoot final : public FieldPlayerState<Shoot> {
public:
    bool goaled = true;  // aim inside the goal; otherwise to miss

    void Enter(FieldPlayer& player) override;
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "Shoot"; }
};

/// A curved shot.
class Bezier3Shoot final : public OneOf<Bezier3Shoot, CurveKickState> {
public:
    void Execute(FieldPlayer& player) override;
    std::string_view Name() const override { return "Bezier3Shoot"; }
};

}  // namespace Tarvik
