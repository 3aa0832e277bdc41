/// Plays every sound of the game: effects and voices, 3D sounds, and music that ducks under an effect.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/lua/handles.h"
#include "framework/util/manager.h"

namespace Tarvik {

/// Waits for a clip's end run on game time, and fades on the physics step. Every Lua function may be null.
class SoundManager final : public Manager {
public:
    using Callback = std::function<void()>;

    static inline bool GameSoundEffectOn = true;
    static inline bool GameSound3DEffectOn = true;
    static inline bool GameMusicOn = true;
    static inline float m_fSoundEffectKeepTime = 60.0f;  // real seconds for which an unused effect stays cached
    static inline float m_f3DEffectDopplerLevel = 0.68f;
    static inline float BGLowVolumeScale = 0.05f;       // the music's volume while it is ducked
    static inline float BGLowVolumeFadeOutTime = 2.0f;  // not a fade: the wait, after the effect, before it comes back
    static inline float BGLowVolumeFadeInTime = 2.0f;   // the fade down as well as the fade up
    static inline float BGSwitchFadeOutTime = 2.0f;     // for the scripts alone
    static inline float BGSwitchFadeInTime = 3.0f;
    static constexpr char mSoundPath[] = "Assets/GameAssets/Sound/";

    void LaunchInitialize() override;
    void OnFrame() override { CheckEffectLife(); }

    // Effects and voices. `isFade` ducks the music; `finish` is called after the clip's length, even when it is
    // stopped.

    bool PlayOneShot(AudioClip* clip, float volume, bool isVoice, const LuaFunction& finish);
    void PlayEffect(AudioClip* clip, float volume, bool isFade, bool isVoice, const LuaFunction& finish);
    void PlayEffect(const std::string& name, float volume, bool isFade, bool isVoice, const LuaFunction& finish);
    void StopEffect();
    void StopVoice();
    std::string GetPlayingEffectName() const { return IsPlayingEffect() ? LastPlayEffectName : std::string(); }
    bool IsPlayingEffect() const { return m_2DEffectAdSource && m_2DEffectAdSource->isPlaying(); }

    // 3D sounds. `func_start` gets the audio source.

    AudioSource& Create3DAudioSource();
    AudioSource& GetAvailable3DAudioSource();
    void Play3DEffect(const std::string& name, const Vector3& position, float volume, float maxDistance, bool isFade,
                      bool loop, const LuaFunction& func_start, const LuaFunction& func_end);
    void Play3DEffect(const std::string& name, Transform& parent, float volume, float maxDistance, bool isFade,
                      bool loop, const LuaFunction& func_start, const LuaFunction& func_end);
    void Stop3DEffect();
    void Mute3DEffect(bool mute);

    // Music

    void PlayMusicEffect(const std::string& soundName, Callback finish, float f_volume);
    /// `loop` tracks drawn at random, without end when it is negative; `gaptime` is the least and the most seconds
    /// between.
    void PlayMusicList(const std::vector<std::string>& soundNames, const std::vector<std::int32_t>& gaptime,
                       float volume, std::int32_t loop);
    void StopMusicSound();
    std::string GetPlayingMusicName() const { return IsPlayingMusic() ? m_BgAdSource->clip->name() : std::string(); }
    bool IsPlayingMusic() const { return m_BgAdSource && m_BgAdSource->clip && m_BgAdSource->isPlaying(); }
    void FadeOutBGVolume(float targetVolume, float fadeTime, bool isStop, Callback endCall);
    void KeepLowDownBGVolume(float targetVolume, float keep_time);

    bool MusicCoolPlay = true;  // a new clip fades in from silence, not from the present volume
    float CurrMusicVolume = 1.0f;
    bool isLowDownBGVolume = false;

private:
    struct SSoundEffect {
        double m_fPlayTick = 0.0;
        AssetRef<AudioClip> m_clip;
    };

    struct Sound3D {
        Vector3 position;
        bool isAttached;
        Ref<Transform> parent;
        float volume;
        float maxDistance;
        bool loop;
        LuaFunction func_start;
        LuaFunction func_end;
    };

    struct Playlist {
        std::vector<std::string> soundNames;
        std::int32_t shortestPause;
        std::int32_t longestPause;
        float volume;
        std::int32_t loop;
    };

    using OnClip = std::function<void(const AssetRef<AudioClip>&)>;

    /// The answer is dropped once this manager is gone.
    void load(const std::string& name, OnClip onLoaded);
    AudioClip* useCachedEffect(const std::string& name);
    void cacheEffect(const std::string& name, AudioClip& clip);
    void CheckEffectLife();

    void request3D(const std::string& name, const Sound3D& sound, bool isFade);
    Routine Play3DAudioSource(AssetRef<AudioClip> audioClip, Sound3D sound);

    Routine OnPlayBgSound(AssetRef<AudioClip> clip, Callback finish, float volume);
    void playNextMusicOnList(Playlist list);
    Routine RestAfterFinish(Playlist list);
    Routine WaitTimeAudioCrossFadeIn(float m_volume, float m_time, float w_time);
    void fadeIn(float volume, float seconds);
    void stopMusicSequences();

    Ref<AudioSource> m_BgAdSource;
    Ref<AudioSource> m_2DEffectAdSource;
    Ref<AudioSource> m_VoiceAdSource;
    Ref<SceneObject> g_3DEffectAdSource;  // the template of 3D sources; the start-up scene may have none
    Ref<Transform> t_3DEffectRoot;
    std::map<std::string, SSoundEffect> mEffectList;
    std::map<std::string, AssetRef<AudioClip>> m_BgClipLoadList;
    std::vector<Ref<AudioSource>> m_3DAudioSourceList;
    std::string LastPlayEffectName;

    // A stop has come since the last request, so a load that answers now plays nothing.
    bool soundEffectStopCmdActive = false;
    bool sound3DEffectStopCmdActive = false;
    bool musicStopCmdActive = false;

    RoutineHandle co_WaitSingleBGPlayEnd;
    RoutineHandle co_WaitReVolumeAfterLowDownBG;
    RoutineHandle co_WaitPlayNextBG;
    RoutineHandle co_BGVolumeFadeIn;
    RoutineHandle co_BGVolumeFadeOut;
};

}  // namespace Tarvik
