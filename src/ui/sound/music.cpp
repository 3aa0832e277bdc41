/*
 * Drives the music source with routines. A playlist draws a track, `PlayMusicEffect` takes it from
 * the cache or loads it, and `OnPlayBgSound` plays it and waits for its length; its callback then
 * starts the pause that leads to the next draw. Fades and ducking work on the volume of the same
 * source, which is why each has a handle through which it can be stopped.
 */
#include <random>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/scene/application.h"
#include "framework/util/log.h"
#include "ui/sound/sound_manager.h"

namespace Tarvik {
namespace {

/// Not the game's generator: the choice of music must not change a match.
Random& shuffler() {
    // With a fast host the seed is fixed, so the same draws come in every run.
    static Random random(Application::host().fast ? 0 : static_cast<std::int32_t>(std::random_device()()));
    return random;
}

// Moves the volume in a straight line from its value at the start. From 1.0 to 0.05 over 2
// seconds, it stands at 0.525 after one second.
Routine SetVolumeIn(Ref<AudioSource> source, float m_volume, float m_time) {
    const float from = source->volume();
    for (float elapsed = 0.0f; m_time > 0.0f && elapsed <= m_time;) {
        co_yield NextPhysicsStep{};
        elapsed += Time::kPhysicsStep;
        source->setVolume(from + (m_volume - from) * elapsed / m_time);
    }
    // Sets the exact target, since the last step may pass `m_time`; a time of zero or less skips
    // the loop and lands here at once.
    source->setVolume(m_volume);
}

Routine SetVolumeOut(Ref<AudioSource> source, float m_volume, float m_time, bool isStop,
                     SoundManager::Callback endCall) {
    co_yield SetVolumeIn(source, m_volume, m_time);
    if (isStop) source->stop();
    if (endCall) endCall();
}

}  // namespace

void SoundManager::PlayMusicEffect(const std::string& soundName, Callback finish, float f_volume) {
    // Holds its own copy of `finish`, because the load may answer after this call has returned.
    const auto play = [this, finish = std::move(finish), f_volume](const AssetRef<AudioClip>& clip) {
        co_WaitSingleBGPlayEnd = startRoutine(OnPlayBgSound(clip, finish, f_volume));
    };
    // A stop that came before this request must not cancel it.
    musicStopCmdActive = false;
    if (const auto cached = m_BgClipLoadList.find(soundName); cached != m_BgClipLoadList.end() && cached->second)
        return play(cached->second);

    load(soundName, [this, soundName, play](const AssetRef<AudioClip>& clip) {
        // Tested first, so a load that was cancelled logs nothing even when it failed.
        if (musicStopCmdActive) return;
        if (!clip) return Util::LogError("Sound Load is nil, name = " + soundName);
        m_BgClipLoadList[soundName] = clip;
        play(clip);
    });
}

Routine SoundManager::OnPlayBgSound(AssetRef<AudioClip> clip, Callback finish, float volume) {
    // With music off or no clip there is no wait, and `finish` runs at once.
    if (GameMusicOn && clip) {
        CurrMusicVolume = volume;
        m_BgAdSource->clip = clip;
        // Otherwise the fade starts from the present volume of the source.
        if (MusicCoolPlay) m_BgAdSource->setVolume(0.0f);
        m_BgAdSource->play();
        fadeIn(volume, BGSwitchFadeInTime);
        co_yield Seconds{clip->length()};
    }
    if (finish) finish();
}

void SoundManager::PlayMusicList(const std::vector<std::string>& soundNames, const std::vector<std::int32_t>& gaptime,
                                 float volume, std::int32_t loop) {
    if (soundNames.empty()) return;
    // Checked before anything is stopped, so a bad call leaves the present music alone.
    if (gaptime.size() < 2)
        throw Error("gaptime needs the shortest and the longest pause, but holds {}", gaptime.size());
    if (gaptime[0] > gaptime[1]) throw Error("gaptime runs backwards, from {} to {}", gaptime[0], gaptime[1]);

    // The first track rises from silence only if nothing is playing now.
    MusicCoolPlay = !IsPlayingMusic();
    stopMusicSequences();
    playNextMusicOnList({soundNames, gaptime[0], gaptime[1], volume, loop});
}

void SoundManager::playNextMusicOnList(Playlist list) {
    // With `loop` 2 the first track lowers it to 1 and the second to 0, and the third call ends
    // here. A negative count is never lowered, so it does not run out.
    if (!GameMusicOn || list.loop == 0) return;
    if (list.loop > 0) --list.loop;
    const auto track =
        static_cast<std::size_t>(shuffler().rangeInt(0, static_cast<std::int32_t>(list.soundNames.size())));
    PlayMusicEffect(
        list.soundNames[track], [this, list] { co_WaitPlayNextBG = startRoutine(RestAfterFinish(list)); }, list.volume);
}

Routine SoundManager::RestAfterFinish(Playlist list) {
    // Whole seconds, both ends included. For 2 to 5 there are 4 choices, and a draw of 0.6 gives
    // floor(2.4) = 2, a pause of 4. The `min` keeps a draw of exactly 1 from giving 6, and the sum
    // in `double` cannot overflow.
    const double choices = 1.0 + list.longestPause - list.shortestPause;
    const double pause = list.shortestPause + std::min(std::floor(shuffler().value() * choices), choices - 1.0);
    co_yield Seconds{pause};
    playNextMusicOnList(std::move(list));
}

void SoundManager::StopMusicSound() {
    // Set before the early return, so that a first track still loading is dropped too.
    musicStopCmdActive = true;
    if (!m_BgAdSource || !m_BgAdSource->clip) return;
    m_BgAdSource->stop();
    stopMusicSequences();
}

void SoundManager::FadeOutBGVolume(float targetVolume, float fadeTime, bool isStop, Callback endCall) {
    if (IsPlayingMusic()) {
        // A fade up still under way would pull the same volume the other way.
        co_BGVolumeFadeIn.stop();
        co_BGVolumeFadeOut =
            startRoutine(SetVolumeOut(m_BgAdSource, targetVolume, fadeTime, isStop, std::move(endCall)));
    } else if (endCall) {
        // Nothing to fade, so the caller is answered right away.
        endCall();
    }
}

void SoundManager::KeepLowDownBGVolume(float targetVolume, float keep_time) {
    if (!IsPlayingMusic()) return;
    // Only the first of several overlapping effects fades the music down; later ones just restart
    // the wait. With the default times, an effect of 3 seconds keeps the music low for 5, and then
    // it takes 2 to rise to `CurrMusicVolume`.
    if (!std::exchange(isLowDownBGVolume, true))
        FadeOutBGVolume(targetVolume, BGLowVolumeFadeInTime, /*isStop=*/false, nullptr);
    co_WaitReVolumeAfterLowDownBG.stop();
    co_WaitReVolumeAfterLowDownBG = startRoutine(
        WaitTimeAudioCrossFadeIn(CurrMusicVolume, BGLowVolumeFadeInTime, BGLowVolumeFadeOutTime + keep_time));
}

Routine SoundManager::WaitTimeAudioCrossFadeIn(float m_volume, float m_time, float w_time) {
    co_yield Seconds{w_time};
    if (!IsPlayingMusic()) co_return;
    isLowDownBGVolume = false;
    fadeIn(m_volume, m_time);
}

void SoundManager::fadeIn(float volume, float seconds) {
    co_BGVolumeFadeIn = startRoutine(SetVolumeIn(m_BgAdSource, volume, seconds));
}

void SoundManager::stopMusicSequences() {
    // Ends the routines but not the source, whose clip plays on until it is stopped or replaced.
    for (const RoutineHandle& sequence : {co_WaitSingleBGPlayEnd, co_WaitReVolumeAfterLowDownBG, co_WaitPlayNextBG,
                                          co_BGVolumeFadeIn, co_BGVolumeFadeOut})
        sequence.stop();
}

}  // namespace Tarvik
