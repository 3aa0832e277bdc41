/// Plays music, voices and sound effects.
#pragma once

#include "framework/util/manager.h"

namespace Tarvik {

class SoundManager final : public Manager {
public:
    void LaunchInitialize() override;

private:
    Ref<Transform> soundRoot_;
    Ref<SceneObject> g_3DEffectAdSource;  // the template of 3D sources; the start-up scene may have none
};

}  // namespace Tarvik
