/*
 * Maps each kind of click sound to an asset name and plays that asset on a click. `SetType`
 * resolves the kind through the table and stores the name, so a click needs no lookup and goes
 * straight to the sound manager.
 */
#include "ui/sound/button_sound_play.h"

#include <array>

#include "engine/scene/fields.h"
#include "framework/util/lua_helper.h"
#include "ui/sound/sound_manager.h"

namespace Tarvik {
namespace {

struct ClickSound {
    SoundName kind;
    std::string_view label;
    std::string_view asset;
};

// Searched by `kind`, so the order of rows is free. Label and asset may differ: `Return` plays
// "Notice", while `Notice` plays "Switch01".
constexpr std::array<ClickSound, 14> kClickSounds{{
    {SoundName::Normal, "Normal", "Tap01"},
    {SoundName::Light, "Light", "Tap02"},
    {SoundName::Check, "Check", "Tap03"},
    {SoundName::Confirm, "Confirm", "Tap04"},
    {SoundName::Heavy, "Heavy", "Switch02"},
    {SoundName::Flip, "Flip", "Switch03"},
    {SoundName::Notice, "Notice", "Switch01"},
    {SoundName::Return, "Return", "Notice"},
    {SoundName::Settlement, "Settlement", "Settlement"},
    {SoundName::CriticalShoot01, "CriticalShoot01", "CriticalShoot01"},
    {SoundName::RoleLevelUp, "RoleLevelUp", "RoleLevelUp"},
    {SoundName::Shizhi_Kxiandian, "Shizhi_Kxiandian", "Shizhi_Kxiandian"},
    {SoundName::MovieRelease, "MovieRelease", "MovieRelease"},
    {SoundName::Shizhi_jiaoyi, "Shizhi_jiaoyi", "Shizhi_jiaoyi"},
}};

}  // namespace

// `None` has no row in the table and is therefore put in by hand.
EnumNames<SoundName> enumNames(SoundName) {
    EnumNames<SoundName> names{{"None", SoundName::None}};
    for (const ClickSound& sound : kClickSounds) names.emplace_back(sound.label, sound.kind);
    return names;
}

void ButtonSoundPlay::Describe(Fields<ButtonSoundPlay>& fields) {
    fields.add("audioName", &ButtonSoundPlay::audioName).add("playSoundName", &ButtonSoundPlay::playSoundName);
}

void ButtonSoundPlay::SetType(SoundName newSound) {
    audioName = newSound;
    // A kind without a row leaves the asset name as it was.
    if (const auto* sound = std::ranges::find(kClickSounds, newSound, &ClickSound::kind); sound != kClickSounds.end())
        playSoundName = sound->asset;
}

void ButtonSoundPlay::OnPointerClick(const PointerEvent&) {
    // Checked before the call because playing by name would load the clip even with effects off.
    if (SoundManager::GameSoundEffectOn)
        LuaHelper::GetSoundManager()->PlayEffect(playSoundName, 1.0f, /*isFade=*/false, /*isVoice=*/false, nullptr);
}

}  // namespace Tarvik
