#include "ui/sound/sound_manager.h"

#include "engine/scene/scene_object.h"
#include "framework/util/startup.h"

namespace Tarvik {

void SoundManager::LaunchInitialize() {
    soundRoot_ = SceneObject::create("3DSoundRoot", &transform()).transform();
    if (const Transform* source = Startup::root->find("3dAudioSource")) g_3DEffectAdSource = source->sceneObject();
}

}  // namespace Tarvik
