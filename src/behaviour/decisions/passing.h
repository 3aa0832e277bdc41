/// To whom, where and how hard to pass. `inputPower` is the highest speed a pass may give the ball.
#pragma once

#include "behaviour/geometry/pass_duration.h"
#include "engine/core/math.h"
#include "framework/prelude.h"
#include "match/players/player_kinds.h"

namespace Tarvik {

class PlayerBase;

namespace AIFunctions {

struct Pass {
    Vector3 velocity;
    /// The passer himself when he is alone on the pitch.
    PlayerBase& targetPlayer;
    Vector3 passTarget;
};

/// The ball velocity that covers `vector` in `passDuration` seconds.
Vector3 GetAutoPass(FunctionType passType, const Vector3& vector, float passDuration, float inputPower);

/// The ball velocity of a pass to a fixed point.
Vector3 GetPass(const PlayerBase& player, FunctionType passType, float inputPower, const Vector3& forcedPassTarget);

/// A pass to where the receiver will be. Without a forced one it goes to the team-mate the passer most nearly faces.
Pass GetPass(PlayerBase& player, FunctionType passType, float inputPower, PlayerBase* forcedTargetPlayer,
             const Vector3& passOffset);

/// A kick given as a unit direction and a power that grows with the distance, in place of a planned velocity.
struct AimedKick {
    Vector3 direction;
    float power;

    Vector3 force() const { return direction * power; }
};

struct AimedPass {
    AimedKick kick;
    PlayerBase& targetPlayer;
};

AimedKick GetAutoPass(FunctionType passType, const Vector3& vector, float inputPower);
/// The same, but a high pass takes its power from its time in the air.
AimedKick GetAutoPass3(FunctionType passType, const Vector3& vector, float inputPower);
/// Chooses its receiver as the other `GetPass` does, but is not shy of the goalkeeper.
AimedPass GetPass(PlayerBase& player, FunctionType passType, float inputPower, PlayerBase* forcedTargetPlayer);

/// `inputDirection`, bent toward the attacked goal by `autoDirectionBias` (0 to 1).
Vector3 GetShotDirection(const PlayerBase& player, const Vector3& inputDirection, float autoDirectionBias);

}  // namespace AIFunctions
}  // namespace Tarvik
