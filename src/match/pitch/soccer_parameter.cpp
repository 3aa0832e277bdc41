/*
 * Carries tuning figures from an asset into the match's shared globals. The Describe methods
 * register the asset's figures and the component's reference to that asset with the field system.
 * ReloadParameter then copies plain values, squares the ranges and turns half angles into sines
 * and cosines. Nothing ties these steps together, so a new figure needs a registration and an
 * assignment here as well as its global.
 */
#include "match/pitch/soccer_parameter.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "match/pitch/soccer_param.h"

namespace Tarvik {

// Each name is a plain string that the compiler does not compare with the member beside it, so
// renaming a member leaves its registered name unchanged.
void SoccerParameterData::Describe(Fields<SoccerParameterData>& fields) {
    using Data = SoccerParameterData;
    fields.add("PlayerMass", &Data::PlayerMass);
    fields.add("PlayerMaxForce", &Data::PlayerMaxForce);
    fields.add("idleVelocity", &Data::idleVelocity);
    fields.add("walkVelocity", &Data::walkVelocity);
    fields.add("dribbleVelocity", &Data::dribbleVelocity);
    fields.add("sprintVelocity", &Data::sprintVelocity);
    fields.add("PlayerBoudingRadius", &Data::PlayerBoudingRadius);
    fields.add("PlayerMaxTurnRate", &Data::PlayerMaxTurnRate);
    fields.add("PlayerScale", &Data::PlayerScale);
    fields.add("SeparationCoefficient", &Data::SeparationCoefficient);
    fields.add("ViewDistance", &Data::ViewDistance);
    fields.add("PlayerComfortZone", &Data::PlayerComfortZone);
    // Given as a plain distance, of which only the square reaches the globals: 10 here becomes 100
    // there. The receiving range below works the same way.
    fields.add("KeeperInBallRange", &Data::KeeperInBallRange);
    fields.add("BallWithinReceivingRange", &Data::BallWithinReceivingRange);
    fields.add("SupportSpotUpdateFreq", &Data::SupportSpotUpdateFreq);
    fields.add("NumSupportSpotsX", &Data::NumSupportSpotsX);
    // Ends up in the global NumSupportSpotsY, whose last letter differs.
    fields.add("NumSupportSpotsZ", &Data::NumSupportSpotsZ);
    fields.add("PlayerKickingDistance", &Data::PlayerKickingDistance);
    fields.add("PlayerInTargetRange", &Data::PlayerInTargetRange);
    fields.add("MaxPassingForce", &Data::MaxPassingForce);
    fields.add("MinPassDistance", &Data::MinPassDistance);
    fields.add("MaxShootingForce", &Data::MaxShootingForce);
    fields.add("NumAttemptsToFindValidStrike", &Data::NumAttemptsToFindValidStrike);
    fields.add("PlayerKickFrequency", &Data::PlayerKickFrequency);
    fields.add("DribbleForce", &Data::DribbleForce);
    fields.add("DribbleKickingForce", &Data::DribbleKickingForce);
    // Ends up in the global DribbleSrpintForce, which is spelled differently.
    fields.add("DribbleSprintForce", &Data::DribbleSprintForce);
    fields.add("DribbleLateralForce", &Data::DribbleLateralForce);
    fields.add("PlayerDribblingDistance", &Data::PlayerDribblingDistance);
    // A plain speed, stored in the globals only as its square: 2.5 becomes 6.25.
    fields.add("MaxDribbleControlSpeed", &Data::MaxDribbleControlSpeed);
    fields.add("ChancePlayerAttemptsPotShot", &Data::ChancePlayerAttemptsPotShot);
    fields.add("PlayerKickingAccuracy", &Data::PlayerKickingAccuracy);
    fields.add("ChanceOfUsingArriveTypeReceiveBehavior", &Data::ChanceOfUsingArriveTypeReceiveBehavior);
    fields.add("GoalKeeperInterceptRange", &Data::GoalKeeperInterceptRange);
    fields.add("GoalkeeperMinPassDistance", &Data::GoalkeeperMinPassDistance);
    fields.add("GoalKeeperTendingDistance", &Data::GoalKeeperTendingDistance);
    // The half angles are given in degrees; ReloadParameter converts them to radians before taking
    // a sine or cosine.
    fields.add("MaxHalfShootingAngle", &Data::MaxHalfShootingAngle);
    fields.add("MaxHalfKickingAngle", &Data::MaxHalfKickingAngle);
    fields.add("KeepBallFromWallDistance", &Data::KeepBallFromWallDistance);
    fields.add("MaxHalfDribblingAngle", &Data::MaxHalfDribblingAngle);
    fields.add("PassThreatRadius", &Data::PassThreatRadius);
    // Only the square of this radius is stored: 5 becomes 25.
    fields.add("GoalThreatRadius", &Data::GoalThreatRadius);
    fields.add("Dribble_CDTime", &Data::Dribble_CDTime);
    fields.add("DribbleKicking_CDTime", &Data::DribbleKicking_CDTime);
    fields.add("DribbleSprint_CDTime", &Data::DribbleSprint_CDTime);
    fields.add("DribbleLateral_CDTime", &Data::DribbleLateral_CDTime);
    fields.add("Shoot_CDTime", &Data::Shoot_CDTime);
    fields.add("LongPass_CDTime", &Data::LongPass_CDTime);
    fields.add("ShortPass_CDTime", &Data::ShortPass_CDTime);
    fields.add("HighPass_CDTime", &Data::HighPass_CDTime);
    fields.add("PanicPass_CDTime", &Data::PanicPass_CDTime);
    // This name and the next start with a small letter here, while their globals start with a
    // capital.
    fields.add("wallDetectionFeelerLength", &Data::wallDetectionFeelerLength);
    fields.add("waypointSeekDistance", &Data::waypointSeekDistance);
}

void SoccerParameter::Describe(Fields<SoccerParameter>& fields) {
    // The component registers only its reference; the figures belong to the asset, so components
    // that refer to the same asset load the same values.
    fields.add("soccerAsset", &SoccerParameter::soccerAsset);
}

// Const because it writes to the globals and leaves the component itself untouched. Repeating it
// with an unchanged asset gives the same values again, and also overwrites whatever was assigned
// to those globals in between.
void SoccerParameter::ReloadParameter() const {
    // Without an asset the globals keep the values they have.
    if (!soccerAsset) return;
    const SoccerParameterData& asset = *soccerAsset;
    using namespace SoccerParam;

    // The bare names on the left are the globals and the ones behind "asset." the loaded figures.
    // A member of SoccerParameter with one of these names would hide the global, since class scope
    // is searched first.
    PlayerMass = asset.PlayerMass;
    PlayerMaxForce = asset.PlayerMaxForce;
    idleVelocity = asset.idleVelocity;
    walkVelocity = asset.walkVelocity;
    dribbleVelocity = asset.dribbleVelocity;
    sprintVelocity = asset.sprintVelocity;
    PlayerBoudingRadius = asset.PlayerBoudingRadius;
    PlayerMaxTurnRate = asset.PlayerMaxTurnRate;
    PlayerScale = asset.PlayerScale;
    SeparationCoefficient = asset.SeparationCoefficient;
    ViewDistance = asset.ViewDistance;
    PlayerComfortZone = asset.PlayerComfortZone;
    SupportSpotUpdateFreq = asset.SupportSpotUpdateFreq;
    NumSupportSpotsX = asset.NumSupportSpotsX;
    // The asset counts the second direction along z; the global calls the same count Y.
    NumSupportSpotsY = asset.NumSupportSpotsZ;
    // Stored plain here and squared further down, both from the same asset figure, so the two
    // agree after a reload.
    PlayerKickingDistance = asset.PlayerKickingDistance;
    MaxPassingForce = asset.MaxPassingForce;
    MinPassDistance = asset.MinPassDistance;
    MaxShootingForce = asset.MaxShootingForce;
    DribbleForce = asset.DribbleForce;
    DribbleSrpintForce = asset.DribbleSprintForce;
    DribbleKickingForce = asset.DribbleKickingForce;
    DribbleLateralForce = asset.DribbleLateralForce;
    NumAttemptsToFindValidStrike = asset.NumAttemptsToFindValidStrike;
    PlayerKickFrequency = asset.PlayerKickFrequency;
    ChancePlayerAttemptsPotShot = asset.ChancePlayerAttemptsPotShot;
    PlayerKickingAccuracy = asset.PlayerKickingAccuracy;
    ChanceOfUsingArriveTypeReceiveBehavior = asset.ChanceOfUsingArriveTypeReceiveBehavior;
    GoalKeeperInterceptRange = asset.GoalKeeperInterceptRange;
    GoalKeeperTendingDistance = asset.GoalKeeperTendingDistance;
    GoalkeeperMinPassDistance = asset.GoalkeeperMinPassDistance;
    KeepBallFromWallDistance = asset.KeepBallFromWallDistance;
    PassThreatRadius = asset.PassThreatRadius;
    Dribble_CDTime = asset.Dribble_CDTime;
    DribbleKicking_CDTime = asset.DribbleKicking_CDTime;
    DribbleSprint_CDTime = asset.DribbleSprint_CDTime;
    DribbleLateral_CDTime = asset.DribbleLateral_CDTime;
    Shoot_CDTime = asset.Shoot_CDTime;
    LongPass_CDTime = asset.LongPass_CDTime;
    ShortPass_CDTime = asset.ShortPass_CDTime;
    HighPass_CDTime = asset.HighPass_CDTime;
    PanicPass_CDTime = asset.PanicPass_CDTime;
    WallDetectionFeelerLength = asset.wallDetectionFeelerLength;
    WaypointSeekDistance = asset.waypointSeekDistance;

    // Squares let a range test compare squared lengths without taking a root. They are computed
    // from the asset, not from the globals, so they do not depend on the order of the copies
    // above. Squaring drops the sign: a distance of -3 would act like 3.
    SqrViewDistance = square(asset.ViewDistance);
    SqrPlayerComfortZone = square(asset.PlayerComfortZone);
    // This range and the next have no plain global, so code that needs the distance itself has to
    // take the root.
    SqrKeeperInBallRange = square(asset.KeeperInBallRange);
    SqrBallWithinReceivingRange = square(asset.BallWithinReceivingRange);
    SqrPlayerKickingDistance = square(asset.PlayerKickingDistance);
    SqrPlayerInTargetRange = square(asset.PlayerInTargetRange);
    SqrMaxDribbleControlSpeed = square(asset.MaxDribbleControlSpeed);
    SqrPlayerDribblingDistance = square(asset.PlayerDribblingDistance);
    // An asset range of 15 gives 225, the same as the initial value.
    SqrGoalKeeperInterceptRange = square(asset.GoalKeeperInterceptRange);
    SqrGoalThreatRadius = square(asset.GoalThreatRadius);

    // std::cos expects radians, hence the factor. Between unit vectors, a direction lies within
    // the half angle when the dot product is at least this cosine: 60 degrees gives 0.5, 90 gives
    // 0, and beyond 90 it turns negative.
    CosineOfMaxHalfShootingAngle = std::cos(asset.MaxHalfShootingAngle * kDegreesToRadians);
    CosineOfMaxHalfKickingAngle = std::cos(asset.MaxHalfKickingAngle * kDegreesToRadians);
    CosineOfMaxHalfDribblingAngle = std::cos(asset.MaxHalfDribblingAngle * kDegreesToRadians);
    MaxHalfKickingAngle = std::cos(asset.MaxHalfKickingAngle * kDegreesToRadians);
    // Comes from the same asset angle as CosineOfMaxHalfKickingAngle, so the pair always describes
    // one angle after a reload: 60 degrees gives a sine of about 0.866 and a cosine of 0.5.
    SineOfMaxHalfKickingAngle = std::sin(asset.MaxHalfKickingAngle * kDegreesToRadians);
}

}  // namespace Tarvik
