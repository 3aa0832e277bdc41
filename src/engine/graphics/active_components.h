#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

/// Every enabled `T` on an active object, in the order of the hierarchy.
template <class T>
std::vector<T*> activeComponents() {
    std::vector<T*> found;
    const auto collect = [&found](const SceneObject& object) {
        for (const auto& component : object.components())
            if (auto* match = dynamic_cast<T*>(component.get()); match && match->isActive()) found.push_back(match);
    };
    for (const SceneObject* root : World::roots())
        if (root->isActiveSelf()) root->forEachBelow(Search::ActiveOnly, collect);
    return found;
}

}  // namespace Engine
