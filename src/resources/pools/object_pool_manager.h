#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/scene/type_info.h"
#include "framework/util/manager.h"
#include "resources/pools/game_object_pool.h"
#include "resources/pools/object_pool.h"

namespace Tarvik {

/// Knows the pools of scene objects by name, and those of plain objects by their type. They outlast a re-login.
class ObjectPoolManager final : public Manager {
public:
    void LaunchInitialize() override {}

    /// The parent of every pool of scene objects; made when first needed.
    Transform& PoolRootObject();

    /// A pool of the same name is forgotten; its objects stay where they are.
    std::shared_ptr<GameObjectPool> CreatePool(const std::string& poolName, std::int32_t initSize, std::int32_t maxSize,
                                               SceneObject& prefab);
    std::shared_ptr<GameObjectPool> GetPool(const std::string& poolName) const;
    SceneObject* Get(const std::string& poolName);
    void Release(const std::string& poolName, SceneObject& go);

    template <class T>
    std::shared_ptr<ObjectPool<T>> CreatePool(typename ObjectPool<T>::Action actionOnGet,
                                              typename ObjectPool<T>::Action actionOnRelease, bool isCreate = false) {
        auto pool = std::make_shared<ObjectPool<T>>(std::move(actionOnGet), std::move(actionOnRelease), isCreate);
        m_ObjectPools[keyOf<T>()] = pool;
        return pool;
    }

    template <class T>
    std::shared_ptr<ObjectPool<T>> GetPool() const {
        const auto found = m_ObjectPools.find(keyOf<T>());
        if (found == m_ObjectPools.end()) return nullptr;
        const auto* pool = std::any_cast<std::shared_ptr<ObjectPool<T>>>(&found->second);
        return pool ? *pool : nullptr;
    }

    /// Null without a pool of `T`.
    template <class T>
    std::shared_ptr<T> Get() {
        const auto pool = GetPool<T>();
        return pool ? pool->Get() : nullptr;
    }

    template <class T>
    void Release(std::shared_ptr<T> obj) {
        if (const auto pool = GetPool<T>()) pool->Release(std::move(obj));
    }

private:
    /// The type's name without its namespace.
    template <class T>
    static const std::string& keyOf() {
        static const std::string key = Types::nameOf(typeid(T));
        return key;
    }

    Ref<Transform> m_PoolRootObject;
    std::unordered_map<std::string, std::any> m_ObjectPools;
    std::unordered_map<std::string, std::shared_ptr<GameObjectPool>> m_GameObjectPools;
};

}  // namespace Tarvik
