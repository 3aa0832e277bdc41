/*
 * Fills a player's tuning values from `SoccerParam` and answers which cooldown belongs to which
 * kind of action. `GetDefault` does the copying for the three public factories, which differ only
 * in the role they pass. `cooldown` reads the player's copy, so it follows a change to his own
 * fields.
 */
#include "match/players/player_property.h"

#include "match/pitch/soccer_param.h"

namespace Tarvik {

PlayerProperty PlayerProperty::GetDefault(PlayerRole role) {
    PlayerProperty property;
    // The one value that varies between the factories. `SoccerTeam::createPlayer` compares it with
    // `GK` to choose the template and the component.
    property.role = role;
    property.mass = SoccerParam::PlayerMass;
    property.maxForce = SoccerParam::PlayerMaxForce;
    property.maxTurnRate = SoccerParam::PlayerMaxTurnRate;
    property.boundingRadius = SoccerParam::PlayerBoudingRadius;
    property.idleVelocity = SoccerParam::idleVelocity;
    property.walkVelocity = SoccerParam::walkVelocity;
    property.dribbleVelocity = SoccerParam::dribbleVelocity;
    property.sprintVelocity = SoccerParam::sprintVelocity;
    property.maxShootingForce = SoccerParam::MaxShootingForce;
    property.viewDistance = SoccerParam::ViewDistance;
    property.comfortZone = SoccerParam::PlayerComfortZone;
    property.maxPassingForce = SoccerParam::MaxPassingForce;
    property.minPassDistance = SoccerParam::MinPassDistance;
    property.dribbleForce = SoccerParam::DribbleForce;
    property.dribbleSprintForce = SoccerParam::DribbleSrpintForce;
    property.dribbleKickingForce = SoccerParam::DribbleKickingForce;
    property.dribbleLateralForce = SoccerParam::DribbleLateralForce;
    property.kickFrequency = SoccerParam::PlayerKickFrequency;
    property.sqrGoalKeeperInterceptRange = SoccerParam::SqrGoalKeeperInterceptRange;
    property.goalkeeperMinPassDistance = SoccerParam::GoalkeeperMinPassDistance;
    property.cosineOfMaxHalfShootingAngle = SoccerParam::CosineOfMaxHalfShootingAngle;
    property.passThreatRadius = SoccerParam::PassThreatRadius;
    // The squared and the plain distance come from separate parameters and must describe the same
    // reach, a plain 3 needing a square of 9: `BallWithinKickingRange` tests the square, while
    // `Ahead` and `HalfAhead` use the plain one.
    property.sqrKickingDistance = SoccerParam::SqrPlayerKickingDistance;
    property.kickingDistance = SoccerParam::PlayerKickingDistance;
    property.dribble_CDTime = SoccerParam::Dribble_CDTime;
    property.dribbleKicking_CDTime = SoccerParam::DribbleKicking_CDTime;
    property.dribbleSprint_CDTime = SoccerParam::DribbleSprint_CDTime;
    property.dribbleLateral_CDTime = SoccerParam::DribbleLateral_CDTime;
    property.Shoot_CDTime = SoccerParam::Shoot_CDTime;
    property.longPass_CDTime = SoccerParam::LongPass_CDTime;
    property.shortPass_CDTime = SoccerParam::ShortPass_CDTime;
    property.highPass_CDTime = SoccerParam::HighPass_CDTime;
    property.panicPass_CDTime = SoccerParam::PanicPass_CDTime;
    property.wallDetectionFeelerLength = SoccerParam::WallDetectionFeelerLength;
    property.waypointSeekDistance = SoccerParam::WaypointSeekDistance;
    return property;
}

float PlayerProperty::cooldown(CDType type) const {
    switch (type) {
        case CDType::Dribble: return dribble_CDTime;
        case CDType::DribbleLateral: return dribbleLateral_CDTime;
        case CDType::DribbleKicking: return dribbleKicking_CDTime;
        case CDType::DribbleSprint: return dribbleSprint_CDTime;
        case CDType::ShortPass: return shortPass_CDTime;
        case CDType::LongPass: return longPass_CDTime;
        case CDType::HighPass: return highPass_CDTime;
        case CDType::PanicPass: return panicPass_CDTime;
        case CDType::Shoot: return Shoot_CDTime;
        // `None` and a value without a case of its own have no cooldown, so a new `CDType` gets 0
        // until it has a case here.
        default: return 0;
    }
}

}  // namespace Tarvik
