#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Describes a pool of scene objects.
struct PoolInfo {
    std::string poolName;
    Ref<SceneObject> prefab;
    std::int32_t poolSize = 0;
    bool fixedSize = false;
};

/// Clones of one scene object, kept inactive under an object of the pool's own until they are wanted.
class GameObjectPool {
public:
    /// The pool takes `prefab` over and hangs its own object under `pool`. It grows past `sizeLimit` when it must.
    GameObjectPool(std::string name, SceneObject& prefab, std::int32_t initCount, std::int32_t sizeLimit,
                   Transform* pool);

    /// Active, and still under the pool's object. Null only when none is idle and the original has been destroyed.
    SceneObject* NextAvailableObject();

    /// Refuses an object meant for another pool, and one that is already idle.
    void ReturnObjectToPool(std::string_view pool, SceneObject& po);

    const std::int32_t maxSize;
    const std::int32_t poolSize;
    const std::string poolName;

private:
    void SaveOriginalObject();
    SceneObject& NewObjectInstance() const;
    void AddObjectToPool(SceneObject& go);

    Ref<Transform> poolRoot;
    Ref<SceneObject> poolObjectPrefab;
    std::vector<Ref<SceneObject>> availableObjStack;
};

}  // namespace Tarvik
