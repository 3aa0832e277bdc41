/*
 * Holds the match's tuning numbers in an asset and hands them to the rest of the game through
 * `SoccerParam`. The component reads the asset once as it is created, and can be told to read it
 * again. The initialisers are the values a fresh asset starts from. Code such as the field
 * player's kicking works with cosines and sines from `SoccerParam`, not with the degrees written
 * here.
 */
#pragma once

#include <cstdint>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarvik {

/// The tuning values as a designer writes them: plain lengths, and angles in degrees.
struct SoccerParameterData final : Asset {
    float PlayerMass = 3;
    float PlayerMaxForce = 1;
    float idleVelocity = 0;
    float walkVelocity = 5;
    float dribbleVelocity = 3.5f;
    float sprintVelocity = 8;
    float PlayerBoudingRadius = 3;
    float PlayerMaxTurnRate = 25;
    float PlayerScale = 1;
    float SeparationCoefficient = 10;
    float ViewDistance = 10;
    float PlayerComfortZone = 18;
    float KeeperInBallRange = 3;
    float BallWithinReceivingRange = 3;
    float SupportSpotUpdateFreq = 1;
    std::int32_t NumSupportSpotsX = 13;
    std::int32_t NumSupportSpotsZ = 6;
    float PlayerKickingDistance = 2;
    float PlayerInTargetRange = 3;
    float MaxPassingForce = 2;
    float MinPassDistance = 18;
    float MaxShootingForce = 4;
    std::int32_t NumAttemptsToFindValidStrike = 5;
    float PlayerKickFrequency = 8;
    float DribbleForce = 1;
    float DribbleKickingForce = 0.8f;
    float DribbleSprintForce = 1.5f;
    float DribbleLateralForce = 2;
    float PlayerDribblingDistance = 5;
    float MaxDribbleControlSpeed = 2.5f;
    float ChancePlayerAttemptsPotShot = 0.005f;
    float PlayerKickingAccuracy = 0.99f;
    float ChanceOfUsingArriveTypeReceiveBehavior = 0.5f;
    float GoalKeeperInterceptRange = 15;
    float GoalkeeperMinPassDistance = 7;
    float GoalKeeperTendingDistance = 20;
    float MaxHalfShootingAngle = 60;
    // Measured to one side of the player's forward direction, so 60 spans 120 degrees in all.
    float MaxHalfKickingAngle = 60;
    float KeepBallFromWallDistance = 6;
    float MaxHalfDribblingAngle = 10;
    float PassThreatRadius = 70;
    float GoalThreatRadius = 5;
    float Dribble_CDTime = 0.25f;
    float DribbleKicking_CDTime = 0.25f;
    float DribbleSprint_CDTime = 0.25f;
    float DribbleLateral_CDTime = 1;
    float Shoot_CDTime = 0.25f;
    float LongPass_CDTime = 0.25f;
    float ShortPass_CDTime = 0.25f;
    float HighPass_CDTime = 0.25f;
    float PanicPass_CDTime = 0.25f;
    float wallDetectionFeelerLength = 10;
    float waypointSeekDistance = 1;

    static void Describe(Fields<SoccerParameterData>& fields);
};

/// Loads its asset into `SoccerParam`. It must be created before the pitch, whose players copy the values.
class SoccerParameter final : public Component {
public:
    // `OnCreate` loads from this, so it has to be assigned by then.
    AssetRef<SoccerParameterData> soccerAsset;

    static void Describe(Fields<SoccerParameter>& fields);

    // Can be called again after creation, but players who have already copied their values keep
    // the old ones. It is const because the loaded values live in `SoccerParam`, not in this
    // component.
    void ReloadParameter() const;

private:
    void OnCreate() override { ReloadParameter(); }
};

}  // namespace Tarvik
