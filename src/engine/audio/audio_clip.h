#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

/// A sound from an Ogg Vorbis file. It stays compressed, so a run without speakers pays only for its header.
class AudioClip final : public Asset {
public:
    /// Bytes that are not a whole Ogg Vorbis stream are an error.
    explicit AudioClip(std::string ogg);

    float length() const { return static_cast<float>(frameCount_) / static_cast<float>(sampleRate_); }  // seconds
    std::int32_t channels() const { return channels_; }
    std::int32_t sampleRate() const { return sampleRate_; }
    std::uint32_t frameCount() const { return frameCount_; }  // samples in each channel

    /// Decodes the whole clip anew, channels interleaved. Damage that shows only now is an error that names the clip.
    std::vector<std::int16_t> decodeSamples() const;

    /// The file's bytes, for a player that decodes as it goes.
    const std::string& encoded() const { return ogg_; }

private:
    void OnUnload() override { std::string().swap(ogg_); }

    std::string ogg_;
    std::int32_t channels_ = 0;
    std::int32_t sampleRate_ = 0;
    std::uint32_t frameCount_ = 0;
};

}  // namespace Engine
