/// Plays a sound when its object is clicked.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/events.h"
#include "framework/prelude.h"

namespace Tarvik {

// Scripts receive these values as integers, so a kind inserted in the middle shifts the number of
// every later one.
enum class SoundName : std::int32_t {
    None,
    Normal,
    Light,
    Check,
    Confirm,
    Heavy,
    Flip,
    Notice,
    Return,
    Settlement,
    CriticalShoot01,
    RoleLevelUp,
    Shizhi_Kxiandian,
    MovieRelease,
    Shizhi_jiaoyi
};

EnumNames<SoundName> enumNames(SoundName);

class ButtonSoundPlay final : public Component, public ClickHandler {
public:
    // Matches the default asset below: the row for `Normal` names "Tap01".
    SoundName audioName = SoundName::Normal;
    std::string playSoundName = "Tap01";

    /// `None` keeps the present `playSoundName`.
    void SetType(SoundName newSound);

    // Derives `playSoundName` from `audioName` again, so a stored asset name lasts only when the
    // kind is `None`.
    void OnStart() override { SetType(audioName); }
    void OnPointerClick(const PointerEvent& event) override;
    static void Describe(Fields<ButtonSoundPlay>& fields);
};

}  // namespace Tarvik
