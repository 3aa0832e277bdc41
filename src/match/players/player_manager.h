#pragma once

#include <unordered_map>

#include "engine/scene/object.h"
#include "framework/prelude.h"

namespace Engine {
class SceneObject;
}

namespace Tarvik {

class FieldPlayer;
class GoalKeeper;
class PlayerBase;

/// Finds the match player that stands on a scene object. A player leaves it when he is destroyed.
class PlayerManager {
public:
    static PlayerManager& sharedInstance();

    /// False when the player's object already has a player of that kind.
    bool RegisterPlayer(FieldPlayer& player);
    bool RegisterPlayer(GoalKeeper& player);

    FieldPlayer* GetFieldPlayer(const SceneObject& object) const;
    GoalKeeper* GetGoalKeeper(const SceneObject& object) const;
    PlayerBase* GetPlayer(const SceneObject& object) const;

    bool RemovePlayer(const SceneObject& object);
    void Reset();
    std::size_t size() const { return fieldPlayers_.size() + goalKeepers_.size(); }

private:
    std::unordered_map<const SceneObject*, Ref<FieldPlayer>> fieldPlayers_;
    std::unordered_map<const SceneObject*, Ref<GoalKeeper>> goalKeepers_;
};

}  // namespace Tarvik
