/// Where and how fast to dribble: the goal attracts, while opponents and the pitch's lines repel.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "framework/prelude.h"
#include "match/players/player_property.h"

namespace Tarvik {

class PlayerBase;
class SoccerBase;

enum class MagnetType : std::uint8_t { Attract, Repel };
enum class DecayType : std::uint8_t { Constant, Variable };

/// One source of the dribble's force field.
struct ForceSpot {
    Vector3 origin;  // at y = 0
    MagnetType magnetType = MagnetType::Attract;
    DecayType decayType = DecayType::Constant;
    float exp = 1.0f;  // shapes a variable weight
    float power = 0.0f;
    float scale = 0.0f;       // the distance at which a variable weight reaches 0
    std::string_view source;  // a label for whoever debugs the field
};

namespace AIFunctions {

/// The wanted speeds from which a dribble counts as a dribble, a walk and a sprint.
inline constexpr float idleDribbleSwitch = 3.6f;
inline constexpr float dribbleWalkSwitch = 8.4f;
inline constexpr float walkSprintSwitch = 12.0f;

struct DribbleMovement {
    Vector3 desiredDirection;
    float desiredVelocity;
    float touchForce;
    VelocityType vt;
};

/// Toward the attacked goal line, closing on the goal as the line nears.
DribbleMovement GetBestDribbleMovement(const SoccerBase& pitch, const PlayerBase& player);
DribbleMovement GetBestDribbleMovement(const SoccerBase& pitch, const PlayerBase& player, const Vector3& target);

/// The weighted mean of the spots' directions, times `sprintVelocity`. A pull fades inside the damping distance.
Vector3 GetForceFieldMovement(std::span<const ForceSpot> forceField, const Vector3& currentPos, float sprintVelocity,
                              float attractorDampingDistance);

/// The player's speed for the band that `velocity` falls in. An idle speed comes back unchanged.
float RangeVelocity(const PlayerProperty& prop, float velocity, VelocityType& vt);
float ClampVelocity(const PlayerProperty& prop, float velocity);
float GetPlayerTouchForce(const PlayerBase& player, VelocityType vt);
CDType GetCDTypeFromVelocityType(VelocityType vt);

/// How attacking a role is, from 0 to 1.
float GetMindSet(PlayerRole role);

/// The kick that draws the ball to the front of the player's body.
Vector3 GetMagnetDribbleForce(const PlayerBase& player, float touchPower);

}  // namespace AIFunctions
}  // namespace Tarvik
