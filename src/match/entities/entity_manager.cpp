/*
 * Keeps one shared map from id to entity, and uses the same map to push overlapping entities
 * apart.
 */
#include "match/entities/entity_manager.h"

#include "match/entities/moving_entity.h"

namespace Tarvik {

EntityManager& EntityManager::sharedInstance() {
    static EntityManager manager;
    return manager;
}

bool EntityManager::RegisterEntity(MovingEntity& entity) {
    // An entry whose reference has become empty also yields null, so its id counts as free and the
    // assignment below replaces the entry.
    if (GetEntity(entity.id())) return false;
    entities_[entity.id()] = &entity;
    return true;
}

MovingEntity* EntityManager::GetEntity(std::int32_t entityId) const {
    const auto entry = entities_.find(entityId);
    return entry == entities_.end() ? nullptr : entry->second.get();
}

bool EntityManager::RemoveEntity(std::int32_t entityId) {
    return entities_.erase(entityId) > 0;
}
bool EntityManager::RemoveEntity(const GameEntity& entity) {
    return RemoveEntity(entity.id());
}
void EntityManager::Reset() {
    entities_.clear();
}

void EntityManager::EnforceNonPenetrationContraint(MovingEntity& entity) const {
    for (const auto& [id, other] : entities_) {
        if (!other || other == &entity) continue;
        // Read afresh for each neighbour, because an earlier push may have moved the entity.
        // Neighbours come in order of id, so a later push can undo part of an earlier one.
        const Vector3 away = entity.position() - other->position();
        const float gap = length(away);
        const float overlap = other->boundingRadius() + entity.boundingRadius() - gap;
        // Two entities on one spot give no direction to push in.
        if (overlap < 0 || gap <= kTinyLength) continue;
        entity.setPosition(entity.position() + away / gap * (overlap / gap));
        // The speed is kept, but its direction becomes straight away from the neighbour.
        entity.velocity = away / gap * entity.Speed();
    }
}

}  // namespace Tarvik
