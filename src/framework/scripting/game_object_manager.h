/// Small integer handles for scene objects, so that a script can follow many of them with two calls a frame.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "framework/util/manager.h"

namespace Tarvik {

/// The handle 0 means none. A handle that is not bound is an error.
class GameObjectManager final : public Manager {
public:
    /// Carries a bound object's handle.
    class MyGameObject final : public Component {
    public:
        std::int32_t ID = 0;
        bool EnableUpdatePosition = false;
        Vector3 RecordPos;

        /// Whether the object has moved from `RecordPos`, which then follows.
        bool CheckUpdatePos();
        void OnDestroy() override { reportDestruction(); }
        /// An object that was never active gets no `OnDestroy`.
        ~MyGameObject() override { reportDestruction(); }

    private:
        friend class GameObjectManager;
        void reportDestruction();

        /// An object may outlive a re-login, and its handle means nothing to the next manager.
        Ref<GameObjectManager> manager_;
    };

    static inline Ref<GameObjectManager> Instance;

    void LaunchInitialize() override { Instance = this; }

    /// An object that has been unbound keeps the handle 0.
    static std::int32_t BindObj(Ref<SceneObject> go);
    static void UnBindObj(SceneObject& go);
    static void EnableUpdatePosition(std::int32_t oid, bool enable);
    static std::tuple<float, float, float> Get_Position(std::int32_t oid);
    static void Set_Position(std::int32_t oid, float x, float y, float z);

    /// The handles of the objects destroyed since the last call, which stop being bound now.
    static std::vector<std::int32_t> FrameUpdate_GetDestry();
    /// Handle, x, y and z of each watched object that has moved since the last call.
    static std::vector<double> FrameUpdate_Position();

    void OnDestroyObj(std::int32_t id);
    SceneObject& AssertGetObject(std::int32_t id) const { return markerOf(id).sceneObject(); }

private:
    MyGameObject& markerOf(std::int32_t id) const;
    void forget(std::int32_t id);

    std::int32_t m_IDGenerate = 0;
    std::map<std::int32_t, Ref<MyGameObject>> m_ObjectTable;
    std::map<std::int32_t, Ref<MyGameObject>> m_ObjectMoTable_EP;
    std::vector<std::int32_t> NeedNotifyDestryTable;
};

}  // namespace Tarvik
