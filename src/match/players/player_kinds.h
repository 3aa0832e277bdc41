/// The names of roles, actions, cooldowns and speed classes.
#pragma once

#include <cstdint>

namespace Tarvik {

enum class PlayerRole : std::int32_t { GK, CB, LB, RB, DM, CM, LM, RM, AM, CF, Attacker, Defender };

/// The kind of an action. As a pass type, `None` leaves the choice to the passer.
enum class FunctionType : std::int32_t {
    None,
    Movement,
    BallControl,
    Trap,
    ShortPass,
    LongPass,
    HighPass,
    Header,
    Shot,
    Deflect,
    Catch,
    Interfere,
    Trip,
    Sliding,
    Special,
};

enum class CDType : std::int32_t {
    None,
    Dribble,
    DribbleLateral,
    DribbleKicking,
    DribbleSprint,
    ShortPass,
    LongPass,
    HighPass,
    PanicPass,
    Shoot,
};

enum class VelocityType : std::int32_t { Idle, Dribble, Walk, Sprint };

}  // namespace Tarvik
