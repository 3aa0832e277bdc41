/*
 * Plays named particle effects, restarting an idle instance where one exists and otherwise
 * creating one when its template has loaded. The list of instances is the shared state: playing
 * searches it or adds to it, stopping removes from it, and the frame check drops entries that are
 * past the keep time and idle. A stop for an id not in the list is remembered, so a template still
 * loading is dropped on arrival. LaunchInitialize must run first, because new instances are placed
 * under the root it creates.
 */
#include "ui/effects/particle_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "framework/util/lua_helper.h"
#include "resources/bundles/resource_manager.h"

namespace Tarvik {
namespace {

using ParticleEffect = ParticleManager::ParticleEffect;

// A transform that is gone gives no systems, so its entry counts as not playing and
// CheckEffectLife can drop it.
std::vector<ParticleSystem*> systemsOf(const ParticleEffect& effect) {
    if (!effect.m_particleTran) return {};
    return effect.m_particleTran->sceneObject().findComponentsBelow<ParticleSystem>();
}

void destroyInstance(const ParticleEffect& effect) {
    if (effect.m_particleTran) effect.m_particleTran->sceneObject().destroy();
}

/// Removes one occurrence; false when there is none.
bool take(std::vector<std::int32_t>& ids, std::int32_t id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

}  // namespace

void ParticleManager::LaunchInitialize() {
    t_EffectRoot = SceneObject::create("EffectRoot", &transform()).transform();
    mEffectList.clear();
    needStopList.clear();
}

std::int32_t ParticleManager::PlayParticleEffect(const std::string& name, Vector3 position) {
    if (ParticleEffect* idle = GetAvailableParticleSystem(name)) {
        idle->m_particleTran->setPosition(position);
        idle->m_fPlayTick = Time::realNow();
        SetParticleEffectPlaying(*idle);
        return idle->m_iEffectId;
    }

    const std::int32_t id = effectId;
    // A stop recorded for this number before it was handed out would otherwise cancel the new
    // effect on arrival.
    take(needStopList, id);
    LuaHelper::GetResManager()->LoadPrefabAsync(
        name, mEffectPath,
        [self = Ref<ParticleManager>(this), name, id, position](const AssetRef<ObjectTemplate>& effect) {
            if (self && effect) self->onLoaded(*effect, name, id, position);
        });
    ++effectId;
    return id;
}

void ParticleManager::onLoaded(const ObjectTemplate& effect, const std::string& name, std::int32_t id,
                               Vector3 position) {
    if (take(needStopList, id)) return;

    SceneObject& instance = effect.instantiate();
    instance.setName(fmt::format("{}_{}", name, id));
    instance.transform().setParent(&*t_EffectRoot);
    instance.transform().setPosition(position);
    // The keep time counts from the arrival of the template, not from the request.
    SetParticleEffectPlaying(mEffectList.emplace_back(ParticleEffect{id, name, Time::realNow(), instance.transform()}));
}

void ParticleManager::StopParticleEffect(std::int32_t id) {
    const auto effect = std::ranges::find(mEffectList, id, &ParticleEffect::m_iEffectId);
    if (effect == mEffectList.end()) return needStopList.push_back(id);
    destroyInstance(*effect);
    mEffectList.erase(effect);
}

void ParticleManager::Clear() {
    mEffectList.clear();
    // Goes from the last child to the first, so that a removal cannot shift the children still to
    // be visited.
    for (std::int32_t child = t_EffectRoot->childCount() - 1; child >= 0; --child)
        t_EffectRoot->child(child).sceneObject().destroy();
}

ParticleEffect* ParticleManager::GetAvailableParticleSystem(std::string_view name) {
    // An instance that was destroyed elsewhere is not playing either, but there is nothing left of it to start.
    const auto idle = std::ranges::find_if(mEffectList, [name](const ParticleEffect& effect) {
        return effect.m_sName == name && effect.m_particleTran && !IsParticleEffectPlaying(effect);
    });
    return idle != mEffectList.end() ? &*idle : nullptr;
}

bool ParticleManager::IsParticleEffectPlaying(const ParticleEffect& pe) {
    const auto systems = systemsOf(pe);
    // Systems with emission off are skipped. The first looping system settles the answer as
    // playing, and the first stopped one-shot as idle, whichever comes earlier. An effect without
    // systems is idle.
    for (const ParticleSystem* system : systems) {
        if (!system->emissionEnabled) continue;
        if (system->looping) return true;
        if (!system->isPlaying()) return false;
    }
    return !systems.empty();
}

void ParticleManager::SetParticleEffectPlaying(const ParticleEffect& pe) {
    for (ParticleSystem* system : systemsOf(pe))
        if (system->emissionEnabled) system->play();
}

void ParticleManager::CheckEffectLife() {
    std::erase_if(mEffectList, [now = Time::realNow()](const ParticleEffect& effect) {
        // With a keep time of 60, an effect started at 100 stays at 150 without a look at its
        // systems; from 160 on it stays only while it plays. Reuse sets a new start time, which
        // begins the count again.
        if (now - effect.m_fPlayTick < m_fParticleEffectKeepTime || IsParticleEffectPlaying(effect)) return false;
        destroyInstance(effect);
        return true;
    });
}

}  // namespace Tarvik
