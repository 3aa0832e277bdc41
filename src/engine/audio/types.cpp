/*
 * Makes the audio components and the clip asset known by name, each with its base type, and ties
 * clips to their file ending.
 */
#include "engine/audio/types.h"

#include "engine/assets/asset_formats.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"

namespace Engine {

void registerAudioTypes() {
    Types::add<AudioClip, Asset>("AudioClip");
    Types::add<AudioSource, Component>("AudioSource");
    Types::add<AudioListener, Component>("AudioListener");
    // The file's bytes are moved into the clip, not copied.
    AssetFormats::addBinary<AudioClip>(".ogg",
                                       [](AssetFile& file) { return makeAsset<AudioClip>(std::move(file.bytes)); });
}

}  // namespace Engine
