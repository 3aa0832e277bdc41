#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/object.h"
#include "framework/prelude.h"

namespace Tarvik {

class GameEntity;
class MovingEntity;

/// Finds entities by id, so that telegrams can be addressed. A player leaves it when he is destroyed.
class EntityManager {
public:
    static EntityManager& sharedInstance();

    /// False when the id is taken; the first entity keeps it.
    bool RegisterEntity(MovingEntity& entity);
    MovingEntity* GetEntity(std::int32_t entityId) const;
    bool RemoveEntity(std::int32_t entityId);
    bool RemoveEntity(const GameEntity& entity);
    void Reset();
    std::size_t size() const { return entities_.size(); }

    /// Pushes `entity` away from every registered entity that it overlaps.
    void EnforceNonPenetrationContraint(MovingEntity& entity) const;

private:
    std::map<std::int32_t, Ref<MovingEntity>> entities_;
};

}  // namespace Tarvik
