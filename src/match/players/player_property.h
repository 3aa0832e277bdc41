/*
 * Holds one player's tuning values as plain fields, so that they can differ from player to player.
 * The public factories each fix a role and leave the filling to the private `GetDefault`, and
 * `cooldown` maps a `CDType` to the matching `_CDTime` field.
 */
#pragma once

#include "match/players/player_kinds.h"

namespace Tarvik {

/// A player's own copy of the tuning values, taken from `SoccerParam` when he is created.
struct PlayerProperty {
    PlayerRole role = PlayerRole::GK;
    float mass = 0;
    float maxForce = 0;
    float maxTurnRate = 0;  // degrees per second
    float boundingRadius = 0;
    float idleVelocity = 0;
    float walkVelocity = 0;
    float dribbleVelocity = 0;
    float sprintVelocity = 0;
    float maxShootingForce = 0;
    float viewDistance = 0;
    float comfortZone = 0;
    float maxPassingForce = 0;
    float minPassDistance = 0;
    float dribbleForce = 0;
    float dribbleSprintForce = 0;
    float dribbleKickingForce = 0;
    float dribbleLateralForce = 0;
    float kickFrequency = 0;
    float chancePlayerAttemptsPotShot = 0;
    float chanceOfUsingArriveTypeReceiveBehavior = 0;
    // Names with `sqr` hold squared distances, to be compared with squared lengths: a range of 4
    // is stored as 16.
    float sqrGoalKeeperInterceptRange = 0;
    float goalkeeperMinPassDistance = 0;
    // A larger cosine means a narrower cone: 0.5 allows 60 degrees to either side, 0.9 about 26.
    float cosineOfMaxHalfShootingAngle = 0;
    float cosineOfMaxHalfKickingAngle = 0;
    float sineOfMaxHalfKickingAngle = 0;
    float cosineOfMaxHalfDribblingAngle = 0;
    float passThreatRadius = 0;
    float maxHalfKickingAngle = 0;
    float sqrKickingDistance = 0;
    float kickingDistance = 0;
    // The initialisers from here down last only in a `PlayerProperty` built without a factory,
    // since `GetDefault` overwrites them all.
    float dribble_CDTime = 0.25f;
    float dribbleKicking_CDTime = 0.25f;
    float dribbleSprint_CDTime = 0.25f;
    float dribbleLateral_CDTime = 1;
    float Shoot_CDTime = 0.25f;
    float longPass_CDTime = 0.25f;
    float shortPass_CDTime = 0.25f;
    float highPass_CDTime = 0.25f;
    float panicPass_CDTime = 0.25f;
    float wallDetectionFeelerLength = 10;
    float waypointSeekDistance = 1;

    static PlayerProperty GetDefaultGoalKeeper() { return GetDefault(PlayerRole::GK); }
    static PlayerProperty GetDefaultAttacker() { return GetDefault(PlayerRole::Attacker); }
    static PlayerProperty GetDefaultDefender() { return GetDefault(PlayerRole::Defender); }

    /// Seconds.
    float cooldown(CDType type) const;

private:
    static PlayerProperty GetDefault(PlayerRole role);
};

}  // namespace Tarvik
