/*
 * Gives scripts the audio classes under the "Engine." prefix, with members that lead straight to
 * the C++ ones.
 */
#include "engine/audio/bindings.h"

#include "engine/audio/audio_source.h"
#include "engine/lua/binder.h"

namespace Engine {

void bindAudio(LuaState& lua) {
    // The same pairs stand in enumNames in audio_source.cpp, so a new rolloff has to be added in
    // both places.
    lua.bindEnum<Rolloff>("Engine.Rolloff", {{"Logarithmic", Rolloff::Logarithmic}, {"Linear", Rolloff::Linear}});
    lua.bindClass<AudioClip>("Engine.AudioClip").property("length", &AudioClip::length);
    lua.bindClass<AudioListener>("Engine.AudioListener");
    // Volume is bound through its setter, so scripts get the clamping to 0 to 1 too. A property
    // given no setter, such as isPlaying, can only be read.
    lua.bindClass<AudioSource>("Engine.AudioSource")
        .field("clip", &AudioSource::clip)
        .property("volume", &AudioSource::volume, &AudioSource::setVolume)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("priority", &AudioSource::priority)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("dopplerLevel", &AudioSource::dopplerLevel)
        .field("spread", &AudioSource::spread)
        .field("rolloffMode", &AudioSource::rolloffMode)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .method("play", &AudioSource::play)
        .method("playOneShot", &AudioSource::playOneShot)
        .method("stop", &AudioSource::stop)
        .property("isPlaying", &AudioSource::isPlaying);
}

}  // namespace Engine
