/*
 * Creates the audio sources and plays effects, voices and 3D sounds. A request by name takes its
 * clip from the effect cache or loads it, then joins the path used for a clip at hand. Effects and
 * voices have one source each, while 3D sounds borrow an idle source from a growing pool. Stops
 * set a flag that a pending load reads when it answers. `LaunchInitialize` has to run before 3D
 * sounds are played, since it makes the root they hang on.
 */
#include "ui/sound/sound_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/util/lua_helper.h"
#include "framework/util/startup.h"
#include "resources/bundles/resource_manager.h"

namespace Tarvik {
namespace {

constexpr std::int32_t kMusicPriority = 1;
constexpr std::int32_t kVoicePriority = 2;
constexpr std::int32_t kEffectPriority = 3;
constexpr std::int32_t k3DPriority = 100;
constexpr float kInitialMusicVolume = 0.5f;
constexpr float k3DSpread = 5.0f;  // degrees

AudioSource& addSource(SceneObject& object, std::int32_t priority) {
    auto& source = object.addComponent<AudioSource>();
    source.priority = priority;
    return source;
}

// Used when the start-up scene offers no template to clone.
AudioSource& makePlain3DSource() {
    AudioSource& source = addSource(SceneObject::create({}), k3DPriority);
    source.spatialBlend = 1.0f;
    // Read once, when the source is made; a later change reaches only sources made after it.
    source.dopplerLevel = SoundManager::m_f3DEffectDopplerLevel;
    source.spread = k3DSpread;
    source.rolloffMode = Rolloff::Logarithmic;
    return source;
}

// Takes the function by value, as the caller's reference may be gone when the wait ends.
Routine callAfter(float seconds, LuaFunction function) {
    co_yield Seconds{seconds};
    if (function) function.call();
}

}  // namespace

void SoundManager::LaunchInitialize() {
    // Separate sources let `StopVoice` silence a voice without cutting off the effects.
    m_BgAdSource = addSource(sceneObject(), kMusicPriority);
    m_BgAdSource->setVolume(kInitialMusicVolume);
    m_2DEffectAdSource = addSource(sceneObject(), kEffectPriority);
    m_VoiceAdSource = addSource(sceneObject(), kVoicePriority);
    t_3DEffectRoot = SceneObject::create("3DSoundRoot", &transform()).transform();
    if (const Transform* source = Startup::root->find("3dAudioSource")) g_3DEffectAdSource = source->sceneObject();
}

bool SoundManager::PlayOneShot(AudioClip* clip, float volume, bool isVoice, const LuaFunction& finish) {
    const Ref<AudioSource>& source = isVoice ? m_VoiceAdSource : m_2DEffectAdSource;
    // On `false` nothing was started, and `finish` will not be called.
    if (!GameSoundEffectOn || !clip || !source) return false;
    LastPlayEffectName = clip->name();
    source->playOneShot(*clip, volume);
    if (finish) startRoutine(callAfter(clip->length(), finish));
    return true;
}

void SoundManager::PlayEffect(AudioClip* clip, float volume, bool isFade, bool isVoice, const LuaFunction& finish) {
    // The order matters: `PlayOneShot` returns `false` for a null clip, so `clip->length()` is
    // reached only with a real one. The music is not ducked for a sound that did not start.
    if (PlayOneShot(clip, volume, isVoice, finish) && isFade) KeepLowDownBGVolume(BGLowVolumeScale, clip->length());
}

void SoundManager::PlayEffect(const std::string& name, float volume, bool isFade, bool isVoice,
                              const LuaFunction& finish) {
    // Forgets an earlier stop, which must not cancel this request.
    soundEffectStopCmdActive = false;
    if (AudioClip* cached = useCachedEffect(name)) return PlayEffect(cached, volume, isFade, isVoice, finish);

    // Captures copies, since the arguments are references that may not live until the load
    // answers.
    load(name, [=, this](const AssetRef<AudioClip>& clip) {
        if (soundEffectStopCmdActive) return;
        if (!clip) return Log::error("LoadAudioClip fail :" + name);
        PlayEffect(clip.get(), volume, isFade, isVoice, finish);
        cacheEffect(name, *clip);
    });
}

void SoundManager::StopEffect() {
    // Goes through `StopVoice` for its flag as well. Effects and voices share that flag, so either
    // stop also drops the pending loads of both.
    StopVoice();
    if (m_2DEffectAdSource) m_2DEffectAdSource->stop();
}

void SoundManager::StopVoice() {
    soundEffectStopCmdActive = true;
    if (m_VoiceAdSource) m_VoiceAdSource->stop();
}

AudioSource& SoundManager::Create3DAudioSource() {
    AudioSource& source =
        g_3DEffectAdSource ? g_3DEffectAdSource->clone().requireComponent<AudioSource>() : makePlain3DSource();
    source.sceneObject().setActive(true);
    // Numbered by the size of the pool, from 0. This is no unique id: when dead entries have been
    // removed, a number can come again.
    source.sceneObject().setName(fmt::format("3DAudioSource_{}", m_3DAudioSourceList.size()));
    source.transform().setParent(&*t_3DEffectRoot);
    m_3DAudioSourceList.emplace_back(source);
    return source;
}

AudioSource& SoundManager::GetAvailable3DAudioSource() {
    // Entries whose object has been destroyed are null and are passed over.
    for (const auto& source : m_3DAudioSourceList)
        if (source && !source->isPlaying()) return *source;
    return Create3DAudioSource();
}

void SoundManager::Play3DEffect(const std::string& name, const Vector3& position, float volume, float maxDistance,
                                bool isFade, bool loop, const LuaFunction& func_start, const LuaFunction& func_end) {
    request3D(name, {position, /*isAttached=*/false, nullptr, volume, maxDistance, loop, func_start, func_end}, isFade);
}

void SoundManager::Play3DEffect(const std::string& name, Transform& parent, float volume, float maxDistance,
                                bool isFade, bool loop, const LuaFunction& func_start, const LuaFunction& func_end) {
    // `isAttached` is kept beside `parent` because a null parent alone could not tell a sound at a
    // fixed point from one whose parent has since been destroyed.
    request3D(name, {kZero, /*isAttached=*/true, parent, volume, maxDistance, loop, func_start, func_end}, isFade);
}

void SoundManager::Stop3DEffect() {
    sound3DEffectStopCmdActive = true;
    for (const auto& source : m_3DAudioSourceList)
        if (source) source->stop();
}

void SoundManager::Mute3DEffect(bool mute) {
    // Reaches only the sources now in the pool, idle ones included.
    for (const auto& source : m_3DAudioSourceList)
        if (source) source->mute = mute;
}

void SoundManager::load(const std::string& name, OnClip onLoaded) {
    LuaHelper::GetResManager()->LoadAudioClip(
        name, mSoundPath,
        [self = Ref<SoundManager>(this), onLoaded = std::move(onLoaded)](const AssetRef<AudioClip>& clip) {
            if (self) onLoaded(clip);
        });
}

AudioClip* SoundManager::useCachedEffect(const std::string& name) {
    const auto entry = mEffectList.find(name);
    if (entry == mEffectList.end()) return nullptr;
    // Each use restarts the clip's time in the cache, so an effect in regular use is not loaded
    // again.
    entry->second.m_fPlayTick = Time::realNow();
    return entry->second.m_clip.get();
}

void SoundManager::cacheEffect(const std::string& name, AudioClip& clip) {
    mEffectList[name] = {Time::realNow(), &clip};
}

void SoundManager::CheckEffectLife() {
    // An effect last used at 100 seconds goes in the first frame at or after 160, with the default
    // of 60. Only the cache's own reference is dropped; a running 3D routine holds another.
    std::erase_if(mEffectList, [](const auto& entry) {
        return Time::realNow() - entry.second.m_fPlayTick >= m_fSoundEffectKeepTime;
    });
}

void SoundManager::request3D(const std::string& name, const Sound3D& sound, bool isFade) {
    // Shared by the cached and the loaded path. It copies `sound`, which may be needed long after
    // this call.
    const auto play = [=, this](AudioClip& clip) {
        const float length = clip.length();
        startRoutine(Play3DAudioSource(&clip, sound));
        if (isFade) KeepLowDownBGVolume(BGLowVolumeScale, length);
    };
    sound3DEffectStopCmdActive = false;
    if (AudioClip* cached = useCachedEffect(name)) return play(*cached);

    load(name, [=, this](const AssetRef<AudioClip>& clip) {
        // An attached sound whose parent died during the load has nowhere to play and is dropped
        // without a log entry.
        if (sound3DEffectStopCmdActive || (sound.isAttached && !sound.parent)) return;
        if (!clip) return Log::error("LoadAudioClip fail" + name);
        cacheEffect(name, *clip);
        play(*clip);
    });
}

// Clip and sound are taken by value because the routine outlives the request.
Routine SoundManager::Play3DAudioSource(AssetRef<AudioClip> audioClip, Sound3D sound) {
    if (!GameSound3DEffectOn) co_return;
    // Only a warning: the sound is still started.
    if (sound.isAttached && !sound.parent->sceneObject().isActive())
        Log::warning("Play3DAudioSource warning,parent not activeInHierarchy" + sound.parent->sceneObject().path());

    // A `Ref` and not a plain reference, because the source can be destroyed along with its parent
    // during the wait below.
    const Ref<AudioSource> source = GetAvailable3DAudioSource();
    // A free source may still hang on the object of its last sound, which may be inactive or on the move.
    source->transform().setParent(sound.isAttached ? &*sound.parent : &*t_3DEffectRoot, /*keepWorldPlacement=*/false);
    if (sound.isAttached)
        source->transform().setLocalPosition(kZero);
    else
        source->transform().setPosition(sound.position);
    source->setVolume(sound.volume);
    source->clip = audioClip;
    source->loop = sound.loop;
    source->maxDistance = sound.maxDistance;
    source->play();
    const float length = audioClip->length();
    if (sound.func_start) sound.func_start.call(source);

    // Waits for one length of the clip even when it loops, so `func_end` comes after the first
    // pass.
    co_yield Seconds{length};
    if (sound.isAttached && source) {
        // Back under the root, the source survives the later destruction of its parent and can be
        // used again.
        source->sceneObject().setActive(true);
        source->transform().setParent(&*t_3DEffectRoot);
    } else if (sound.isAttached) {
        // The source died with its parent. This clears every dead entry from the pool, not just
        // this one.
        std::erase(m_3DAudioSourceList, nullptr);
    }
    if (sound.func_end) sound.func_end.call();
}

}  // namespace Tarvik
