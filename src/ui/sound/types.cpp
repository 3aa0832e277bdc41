/*
 * Registers the sound manager and the click component under their type names, each with its base
 * class.
 */
#include "ui/sound/types.h"

#include "engine/scene/fields.h"
#include "ui/sound/button_sound_play.h"
#include "ui/sound/sound_manager.h"

namespace Tarvik {

void registerSoundTypes() {
    Types::add<SoundManager, Manager>("SoundManager");
    Types::add<ButtonSoundPlay, Component>("ButtonSoundPlay");
}

}  // namespace Tarvik
