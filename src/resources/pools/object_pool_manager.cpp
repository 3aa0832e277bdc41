#include "resources/pools/object_pool_manager.h"

#include "engine/core/log.h"

namespace Tarvik {

Transform& ObjectPoolManager::PoolRootObject() {
    if (!m_PoolRootObject) {
        m_PoolRootObject = SceneObject::create("ObjectPool", &transform()).transform();
        m_PoolRootObject->setRotation(kNoRotation);
    }
    return *m_PoolRootObject;
}

std::shared_ptr<GameObjectPool> ObjectPoolManager::CreatePool(const std::string& poolName, std::int32_t initSize,
                                                              std::int32_t maxSize, SceneObject& prefab) {
    return m_GameObjectPools[poolName] =
               std::make_shared<GameObjectPool>(poolName, prefab, initSize, maxSize, &PoolRootObject());
}

std::shared_ptr<GameObjectPool> ObjectPoolManager::GetPool(const std::string& poolName) const {
    const auto found = m_GameObjectPools.find(poolName);
    return found != m_GameObjectPools.end() ? found->second : nullptr;
}

SceneObject* ObjectPoolManager::Get(const std::string& poolName) {
    const auto pool = GetPool(poolName);
    if (!pool) {
        Log::error("Invalid pool name specified: " + poolName);
        return nullptr;
    }
    SceneObject* object = pool->NextAvailableObject();
    if (!object) Log::warning("No object available in pool. Consider setting fixedSize to false.: " + poolName);
    return object;
}

void ObjectPoolManager::Release(const std::string& poolName, SceneObject& go) {
    if (const auto pool = GetPool(poolName))
        pool->ReturnObjectToPool(poolName, go);
    else
        Log::warning("No pool available with name: " + poolName);
}

}  // namespace Tarvik
