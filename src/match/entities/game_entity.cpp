/*
 * Gives entities their ids from one shared counter, and turns headings.
 */
#include "match/entities/game_entity.h"

#include "behaviour/geometry/my_math.h"

namespace Tarvik {
namespace {

std::int32_t nextValidId = 0;

}  // namespace

std::int32_t GameEntity::GetNextValidId() {
    return nextValidId;
}
// Call it only once the old entities are unregistered: repeated ids would be refused by
// EntityManager.
void GameEntity::ResetNextValidId() {
    nextValidId = 0;
}

void GameEntity::Initialize() {
    entityType = -1;
    boundingRadius_ = 0;
    tagged = false;
    id_ = nextValidId++;
}

Vector3 GameEntity::Forward(float deltaAngle) const {
    return deltaAngle == 0 ? Forward() : MyMath::RotateAroundOrigin(Forward(), deltaAngle);
}

}  // namespace Tarvik
