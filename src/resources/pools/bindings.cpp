#include "resources/pools/bindings.h"

#include "engine/lua/binder.h"
#include "engine/scene/object_template.h"
#include "resources/pools/object_pool_manager.h"

namespace Tarvik {

void bindPools(LuaState& lua) {
    using Pools = ObjectPoolManager;
    lua.bindClass<GameObjectPool>("GameObjectPool")
        .constructor<std::string, SceneObject&, std::int32_t, std::int32_t, Transform*>()
        .method("NextAvailableObject", &GameObjectPool::NextAvailableObject)
        .method("ReturnObjectToPool", &GameObjectPool::ReturnObjectToPool);

    lua.bindClass<Pools, Manager>("Tarvik.ObjectPoolManager")
        .method("CreatePool", [](Pools& self, const std::string& name, std::int32_t initSize, std::int32_t maxSize,
                                 SceneObject& prefab) { return self.CreatePool(name, initSize, maxSize, prefab); })
        .method(
            "CreatePool",
            [](Pools& self, const std::string& name, std::int32_t initSize, std::int32_t maxSize,
               const ObjectTemplate& prefab) { return self.CreatePool(name, initSize, maxSize, prefab.instantiate()); })
        .method("GetPool", [](Pools& self, const std::string& name) { return self.GetPool(name); })
        .method("Get", [](Pools& self, const std::string& name) { return self.Get(name); })
        .method("Release", [](Pools& self, const std::string& name, SceneObject& go) { self.Release(name, go); });
}

}  // namespace Tarvik
