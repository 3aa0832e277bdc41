/// The components that sound and the one that hears.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace Engine {

/// The ear for 3D sounds is the active listener enabled last; without one it is at the origin.
class AudioListener final : public Component {
public:
    void OnEnable() override;
};

enum class Rolloff : std::int32_t { Logarithmic, Linear };

/// Sounds last their length in real time, whether or not there is a device to play them.
class AudioSource final : public Component {
public:
    AssetRef<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    std::int32_t priority = 128;  // the lowest numbers keep their voices when there are too few
    float spatialBlend = 0.0f;    // 0 is 2D, 1 is 3D
    float dopplerLevel = 1.0f;
    float spread = 0.0f;  // degrees, up to 180
    Rolloff rolloffMode = Rolloff::Logarithmic;
    float minDistance = 1.0f;    // full volume within it
    float maxDistance = 500.0f;  // no quieter beyond it

    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = clamp01(volume); }

    /// Starts `clip` anew. An inactive source, or one without a clip, plays nothing.
    void play();
    /// Over whatever else the source is playing.
    void playOneShot(AudioClip& sound, float volumeScale);
    void stop() { sounds_.clear(); }
    bool isPlaying() const { return !sounds_.empty(); }

    void OnCreate() override;
    void OnDisable() override { stop(); }
    static void Describe(Fields<AudioSource>& fields);

private:
    struct Sound {
        AssetRef<AudioClip> clip;
        bool isOneShot;
        float volumeScale;
        float secondsLeft;
        std::unique_ptr<Voice> voice;
    };

    void start(AudioClip& sound, bool isOneShot, float volumeScale);
    void advance();
    void measureVelocity();
    Vector3 offsetFromListener() const;
    float attenuation(float distance) const;
    VoiceMix mixOf(const Sound& sound) const;

    float volume_ = 1.0f;
    std::vector<Sound> sounds_;
    Vector3 lastOffset_;
    Vector3 velocity_;
};

}  // namespace Engine
