#include "resources/pools/game_object_pool.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "resources/pools/object_pool.h"

namespace Tarvik {

GameObjectPool::GameObjectPool(std::string name, SceneObject& prefab, std::int32_t initCount, std::int32_t sizeLimit,
                               Transform* pool)
    : maxSize(sizeLimit),
      poolSize(initCount),
      poolName(std::move(name)),
      poolRoot(SceneObject::create(poolName, pool).transform()),
      poolObjectPrefab(prefab) {
    SaveOriginalObject();
    for (std::int32_t i = 0; i < initCount; ++i) AddObjectToPool(NewObjectInstance());
}

void GameObjectPool::SaveOriginalObject() {
    poolObjectPrefab->setActive(false);
    poolObjectPrefab->transform().setParent(poolRoot.get(), false);
}

SceneObject& GameObjectPool::NewObjectInstance() const {
    return poolObjectPrefab->clone(poolRoot.get());
}

void GameObjectPool::AddObjectToPool(SceneObject& go) {
    go.setActive(false);
    availableObjStack.emplace_back(go);
    go.transform().setParent(poolRoot.get(), false);
}

SceneObject* GameObjectPool::NextAvailableObject() {
    Ref<SceneObject> next;
    for (; !next && !availableObjStack.empty(); availableObjStack.pop_back()) next = availableObjStack.back();
    if (!next && poolObjectPrefab) next = NewObjectInstance();
    if (next) next->setActive(true);
    return next.get();
}

void GameObjectPool::ReturnObjectToPool(std::string_view pool, SceneObject& po) {
    if (pool != poolName) return Log::error(fmt::format("Trying to add object to incorrect pool {} ", poolName));
    if (!po.isActiveSelf() && std::ranges::count(availableObjStack, &po, &Ref<SceneObject>::get) > 0)
        return Log::error(kAlreadyReleasedMessage);
    AddObjectToPool(po);
}

}  // namespace Tarvik
