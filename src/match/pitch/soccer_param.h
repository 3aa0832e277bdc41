/*
 * Keeps the tuning values as mutable inline globals, so every source that includes them shares one
 * set of variables. The values below hold until ReloadParameter copies an asset over them or a
 * pitch sets the balance height. Squares, sines and cosines are stored separately, so assigning a
 * plain distance does not update its squared partner.
 */
#pragma once

#include <cstdint>

/// The match's tuning values. A `SoccerParameter` component overwrites them from its asset, and players copy
/// theirs when they are created. Lengths are world units, times seconds, turn rates degrees per second.
namespace Tarvik::SoccerParam {

inline float PlayerMass = 3;
inline float PlayerMaxForce = 0.5f;
inline float idleVelocity = 0;
inline float walkVelocity = 0;
inline float dribbleVelocity = 0;
inline float sprintVelocity = 0;
// ReloadParameter does not write these three switch values, so a tuning asset leaves them as they
// are.
inline float idleDribbleSwitch = 1.8f;
inline float dribbleWalkSwitch = 4.2f;
inline float walkSprintSwitch = 6;

inline float PlayerBoudingRadius = 3;
inline float PlayerMaxTurnRate = 25;
inline float PlayerScale = 1;
inline float SeparationCoefficient = 10;
// Not among the values ReloadParameter writes.
inline float SqrTurnoverDistance = 100;
inline float ViewDistance = 10;
// A reload sets this to the square of the asset's ViewDistance, so 10 there gives 100.
inline float SqrViewDistance = 81;
inline float PlayerComfortZone = 8;
inline float SqrPlayerComfortZone = 64;
inline float SqrKeeperInBallRange = 100;
inline float SqrBallWithinReceivingRange = 20;

inline float SupportSpotUpdateFreq = 1;
inline std::int32_t NumSupportSpotsX = 13;
// Filled from the asset's NumSupportSpotsZ.
inline std::int32_t NumSupportSpotsY = 6;

inline float PlayerKickingDistance = 9;
inline float SqrPlayerKickingDistance = 9;
inline float SqrPlayerInTargetRange = 10;
inline float MaxPassingForce = 1.5f;
inline float MinPassDistance = 25;
inline float MaxShootingForce = 3;
inline float DribbleForce = 0.75f;
inline float DribbleSrpintForce = 1;
inline float DribbleKickingForce = 0.5f;
inline float DribbleLateralForce = 2;

inline float Spot_PassSafeScore = 2;
inline float Spot_CanScoreFromPositionScore = 1;
inline float Spot_DistFromControllingPlayerScore = 2;
inline float Spot_ClosenessToSupportingPlayerScore = 0;
inline float Spot_AheadOfAttackerScore = 20;

inline std::int32_t NumAttemptsToFindValidStrike = 5;
inline float PlayerKickFrequency = 8;
// A squared speed: 6.25 stands for a speed of 2.5.
inline float SqrMaxDribbleControlSpeed = 6.25f;
inline float SqrPlayerDribblingDistance = 25;
inline float ChancePlayerAttemptsPotShot = 0.005f;
inline float PlayerKickingAccuracy = 0.99f;
inline float ChanceOfUsingArriveTypeReceiveBehavior = 0.5f;

inline float GoalKeeperInterceptRange = 15;
// The square of the range above: 15 * 15 = 225.
inline float SqrGoalKeeperInterceptRange = 225;
inline float GoalKeeperTendingDistance = 3;
inline float GoalkeeperMinPassDistance = 10;

// A cosine falls as its angle grows, so a smaller value here means a wider cone: 0.5 is a half
// angle of 60 degrees, 0.75 about 41.
inline float CosineOfMaxHalfShootingAngle = 0.5f;
inline float CosineOfMaxHalfKickingAngle = 0.5f;
inline float CosineOfMaxHalfDribblingAngle = 0.75f;
inline float SineOfMaxHalfKickingAngle = 0.866f;
inline float KeepBallFromWallDistance = 6;
inline float MaxHalfKickingAngle = 60;
inline float PassThreatRadius = 10;
inline float SqrGoalThreatRadius = 25;

inline float kBalanceHeight = 0.5f;  // the ball's height at rest, set by each pitch
// ReloadParameter leaves the goal width unchanged.
inline float kGoalWidth = 16;

inline float Dribble_CDTime = 0.25f;
inline float DribbleKicking_CDTime = 0.25f;
inline float DribbleSprint_CDTime = 0.25f;
inline float DribbleLateral_CDTime = 1;
inline float Shoot_CDTime = 0.25f;
inline float LongPass_CDTime = 0.25f;
inline float ShortPass_CDTime = 0.25f;
inline float HighPass_CDTime = 0.25f;
inline float PanicPass_CDTime = 0.25f;

inline float WallDetectionFeelerLength = 10;
inline float WaypointSeekDistance = 1;

}  // namespace Tarvik::SoccerParam
