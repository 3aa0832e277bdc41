/*
 * Exposes the sound manager, the click sounds and the click component to Lua. The two templates
 * above the function each pick one C++ overload by its parameter list, so that a script name can
 * be registered once for every form of the call. Switches and ducking times are static fields,
 * shared by all users of the class, whereas the music state belongs to an instance. The table of
 * sound kinds is filled from `enumNames`, so it follows the list kept beside the click component.
 */
#include "ui/sound/bindings.h"

#include "engine/lua/binder.h"
#include "engine/scene/transform.h"
#include "ui/sound/button_sound_play.h"
#include "ui/sound/sound_manager.h"

namespace Tarvik {
namespace {

using Name = const std::string&;
using Function = const LuaFunction&;

// `Clip` is the first parameter, a clip or a name. Without the full list,
// `&SoundManager::PlayEffect` would be ambiguous.
template <class Clip>
constexpr auto kPlayEffect = overloadOf<Clip, float, bool, bool, Function>(&SoundManager::PlayEffect);
// `Place` is a fixed point or a `Transform` that the sound hangs on; the other parameters are the
// same in both.
template <class Place>
constexpr auto kPlay3DEffect =
    overloadOf<Name, Place, float, float, bool, bool, Function, Function>(&SoundManager::Play3DEffect);

}  // namespace

void bindSound(LuaState& lua) {
    // The strings are what scripts write. A C++ member can be renamed freely, but a changed string
    // breaks the scripts that use it.
    lua.bindClass<SoundManager, Manager>("Tarvik.SoundManager")
        .staticField("GameSoundEffectOn", &SoundManager::GameSoundEffectOn)
        .staticField("GameSound3DEffectOn", &SoundManager::GameSound3DEffectOn)
        .staticField("GameMusicOn", &SoundManager::GameMusicOn)
        .staticField("m_fSoundEffectKeepTime", &SoundManager::m_fSoundEffectKeepTime)
        .staticField("m_f3DEffectDopplerLevel", &SoundManager::m_f3DEffectDopplerLevel)
        .staticField("BGLowVolumeScale", &SoundManager::BGLowVolumeScale)
        .staticField("BGLowVolumeFadeOutTime", &SoundManager::BGLowVolumeFadeOutTime)
        .staticField("BGLowVolumeFadeInTime", &SoundManager::BGLowVolumeFadeInTime)
        .staticField("BGSwitchFadeOutTime", &SoundManager::BGSwitchFadeOutTime)
        .staticField("BGSwitchFadeInTime", &SoundManager::BGSwitchFadeInTime)
        .field("MusicCoolPlay", &SoundManager::MusicCoolPlay)
        .field("CurrMusicVolume", &SoundManager::CurrMusicVolume)
        .field("isLowDownBGVolume", &SoundManager::isLowDownBGVolume)
        .method("PlayEffect", kPlayEffect<AudioClip*>)
        .method("PlayEffect", kPlayEffect<Name>)
        .method("Play3DEffect", kPlay3DEffect<const Vector3&>)
        .method("Play3DEffect", kPlay3DEffect<Transform&>)
        .method("PlayOneShot", &SoundManager::PlayOneShot)
        .method("StopEffect", &SoundManager::StopEffect)
        .method("StopVoice", &SoundManager::StopVoice)
        .method("GetPlayingEffectName", &SoundManager::GetPlayingEffectName)
        .method("IsPlayingEffect", &SoundManager::IsPlayingEffect)
        .method("Create3DAudioSource", &SoundManager::Create3DAudioSource)
        .method("Stop3DEffect", &SoundManager::Stop3DEffect)
        .method("Mute3DEffect", &SoundManager::Mute3DEffect)
        .method("PlayMusicEffect", &SoundManager::PlayMusicEffect)
        .method("PlayMusicList", &SoundManager::PlayMusicList)
        .method("StopMusicSound", &SoundManager::StopMusicSound)
        .method("GetPlayingMusicName", &SoundManager::GetPlayingMusicName)
        .method("IsPlayingMusic", &SoundManager::IsPlayingMusic)
        .method("KeepLowDownBGVolume", &SoundManager::KeepLowDownBGVolume)
        .method("FadeOutBGVolume", &SoundManager::FadeOutBGVolume);

    // `SoundName{}` only selects the overload of `enumNames`; its value is not read. Scripts get
    // plain integers, so `SoundName.Confirm` is 4.
    auto soundNames = lua.bindTable("SoundName");
    for (const auto& [label, kind] : enumNames(SoundName{}))
        soundNames.constant(label, static_cast<std::int32_t>(kind));
    lua.bindClass<ButtonSoundPlay>("ButtonSoundPlay").method("SetType", &ButtonSoundPlay::SetType);
}

}  // namespace Tarvik
