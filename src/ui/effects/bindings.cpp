/*
 * Registers three effect classes with the Lua state, giving scripts only the members named here.
 * Scripts depend on these strings, so renaming one breaks its callers even though the C++ still
 * compiles.
 */
#include "ui/effects/bindings.h"

#include "engine/lua/binder.h"
#include "engine/scene/scene_object.h"
#include "ui/effects/door.h"
#include "ui/effects/particle_manager.h"
#include "ui/effects/shake_camera.h"

namespace Tarvik {

void bindEffects(LuaState& lua) {
    lua.bindClass<ParticleManager, Manager>("Tarvik.ParticleManager")
        .method("PlayParticleEffect", &ParticleManager::PlayParticleEffect)
        .method("StopParticleEffect", &ParticleManager::StopParticleEffect)
        .method("Clear", &ParticleManager::Clear)
        .staticField("m_fParticleEffectKeepTime", &ParticleManager::m_fParticleEffectKeepTime);
    // The door goes by its bare name, unlike the other two, which carry the "Tarvik." prefix.
    lua.bindClass<Door>("Door").method("SetAnimName", &Door::SetAnimName).method("OpenDoor", &Door::OpenDoor);
    lua.bindClass<ShakeCamera>("Tarvik.ShakeCamera")
        .method("SetCamera", &ShakeCamera::SetCamera)
        .method("Shake", &ShakeCamera::Shake);
}

}  // namespace Tarvik
