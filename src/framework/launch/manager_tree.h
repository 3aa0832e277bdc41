/// Creates the managers and initialises them, each in its turn.
///
/// Those on the controller's own object live for the whole run. Whatever must go with the Lua interpreter stands on
/// "ReLoginReset", below "ReStartReset"; destroying one of the two is how a re-login or a restart starts afresh.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Tarvik {

class ManagerTree {
public:
    void CreateManagerComponet(SceneObject& controller);
    void CreateManagerComponet_ReStartReset(SceneObject& controller);
    void CreateManagerComponet_ReLoginReset();

    void LaunchInitManagerComponet() const;
    void LaunchInitManagerComponet_ReStartReset() const { LaunchInitManagerComponet_ReLoginReset(); }
    void LaunchInitManagerComponet_ReLoginReset() const;

    /// Tells the lasting managers that the scripts are ready.
    void luaInitialize(SceneObject& controller) const;

    Ref<SceneObject> m_Root_ReStartReset;
    Ref<SceneObject> m_Root_ReLoginReset;
};

}  // namespace Tarvik
