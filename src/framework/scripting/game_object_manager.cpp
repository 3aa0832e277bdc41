/*
 * Gives scene objects integer handles by attaching a marker component, and lets a script poll for
 * movement and destruction. One table maps handles to markers and a second holds those watched for
 * movement. A destroyed marker puts its handle on a pending list, and both tables keep the entry
 * until the script collects that list.
 */
#include "framework/scripting/game_object_manager.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"

namespace Tarvik {

bool GameObjectManager::MyGameObject::CheckUpdatePos() {
    if (nearlyEqual(RecordPos, transform().position())) return false;
    RecordPos = transform().position();
    return true;
}

// This can run twice for one object, from `OnDestroy` and then from the destructor. Clearing the
// handle makes the second report carry 0, which is never in the table and so is ignored.
void GameObjectManager::MyGameObject::reportDestruction() {
    if (manager_) manager_->OnDestroyObj(ID);
    ID = 0;
}

std::int32_t GameObjectManager::BindObj(Ref<SceneObject> go) {
    if (!go) return 0;
    std::int32_t& last = Instance->m_IDGenerate;
    auto& marker = go->findOrAddComponent<MyGameObject>();
    // An object already marked by this manager keeps its handle; one marked by an earlier manager
    // gets a new one below.
    if (marker.manager_ == Instance) return marker.ID;

    // The unsigned addition wraps without undefined behaviour: 2147483647 is followed by
    // -2147483648, and -1 by 1, so 0 is never handed out.
    last = last == -1 ? 1 : static_cast<std::int32_t>(static_cast<std::uint32_t>(last) + 1U);
    marker.manager_ = Instance;
    marker.ID = last;
    marker.EnableUpdatePosition = false;
    // With the origin as the starting record, the first poll after watching begins reports the
    // object unless it stands near the origin.
    marker.RecordPos = kZero;
    Instance->m_ObjectTable[last] = marker;
    return last;
}

void GameObjectManager::UnBindObj(SceneObject& go) {
    auto& marker = go.requireComponent<MyGameObject>();
    if (marker.manager_) marker.manager_->forget(marker.ID);
    marker.ID = 0;
}

void GameObjectManager::EnableUpdatePosition(std::int32_t oid, bool enable) {
    MyGameObject& marker = Instance->markerOf(oid);
    marker.EnableUpdatePosition = enable;
    if (enable)
        Instance->m_ObjectMoTable_EP[oid] = marker;
    else
        Instance->m_ObjectMoTable_EP.erase(oid);
}

std::tuple<float, float, float> GameObjectManager::Get_Position(std::int32_t oid) {
    const Vector3 position = Instance->AssertGetObject(oid).transform().position();
    return {position.x, position.y, position.z};
}

void GameObjectManager::Set_Position(std::int32_t oid, float x, float y, float z) {
    Instance->AssertGetObject(oid).transform().setPosition({x, y, z});
}

std::vector<std::int32_t> GameObjectManager::FrameUpdate_GetDestry() {
    for (const std::int32_t id : Instance->NeedNotifyDestryTable) Instance->forget(id);
    return std::exchange(Instance->NeedNotifyDestryTable, {});
}

std::vector<double> GameObjectManager::FrameUpdate_Position() {
    std::vector<double> moves;
    for (const auto& [id, marker] : Instance->m_ObjectMoTable_EP) {
        // The entry of a destroyed object may still be here, hence the test of the reference.
        if (!marker || !marker->CheckUpdatePos()) continue;
        const Vector3& at = marker->RecordPos;
        // A double holds any 32-bit handle exactly, so all values share one flat list: handle 7
        // moving to (1, 2, 3) adds 7, 1, 2, 3.
        moves.insert(moves.end(), {static_cast<double>(id), at.x, at.y, at.z});
    }
    return moves;
}

void GameObjectManager::OnDestroyObj(std::int32_t id) {
    if (m_ObjectTable.contains(id)) NeedNotifyDestryTable.push_back(id);
}

GameObjectManager::MyGameObject& GameObjectManager::markerOf(std::int32_t id) const {
    const auto bound = m_ObjectTable.find(id);
    if (bound == m_ObjectTable.end() || !bound->second) throw Error("no object is bound to the handle {}", id);
    return *bound->second;
}

void GameObjectManager::forget(std::int32_t id) {
    m_ObjectTable.erase(id);
    m_ObjectMoTable_EP.erase(id);
}

}  // namespace Tarvik
