#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "framework/prelude.h"

namespace Tarvik {

class FieldPlayer;

/// The orders that can be sent to a player.
enum class SoccerMessage : std::int32_t {
    None = 0,
    ReceiveBall = 1,  // carries the point the pass is aimed at
    PassToMe = 2,     // carries the player who asks
    SupportAttacker = 3,
    GoHome = 4,
    Wait = 5,
    GoTemplate = 6,
    ShootBall = 7,
    PickBall = 8,
    GoKickOff = 9,
    EnterPitch = 10,
    ExitPitch = 11,
    GotoSubstitude = 12,
    GotoPitch = 13,
    PassBall = 14,
};

/// An order on its way to one entity.
struct Telegram {
    using ExtraInfo = std::variant<std::monostate, Vector3, Ref<FieldPlayer>>;

    /// Telegrams due within this many seconds of each other count as the same one.
    static constexpr float smallestDelay = 0.25f;

    std::int32_t sender = -1;
    std::int32_t receiver = -1;
    SoccerMessage message{-1};
    double dispatchTime = -1;  // game time; 0 for a telegram delivered at once
    ExtraInfo extraInfo;

    bool Equals(const Telegram& other) const;
    /// Negative when this one is due earlier, positive when later.
    int CompareTo(const Telegram& other) const;
};

}  // namespace Tarvik
