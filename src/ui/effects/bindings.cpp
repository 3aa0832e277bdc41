#include "ui/effects/bindings.h"

#include "engine/lua/binder.h"
#include "ui/effects/door.h"
#include "ui/effects/particle_manager.h"

namespace Tarvik {

void bindEffects(LuaState& lua) {
    lua.bindClass<ParticleManager, Manager>("Tarvik.ParticleManager")
        .method("PlayParticleEffect", &ParticleManager::PlayParticleEffect)
        .method("StopParticleEffect", &ParticleManager::StopParticleEffect)
        .method("Clear", &ParticleManager::Clear)
        .staticField("m_fParticleEffectKeepTime", &ParticleManager::m_fParticleEffectKeepTime);
    lua.bindClass<Door>("Door").method("SetAnimName", &Door::SetAnimName).method("OpenDoor", &Door::OpenDoor);
}

}  // namespace Tarvik
