#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

/// A sound from an Ogg Vorbis file. It stays compressed, so a run without speakers pays only for its header.
class AudioClip final : public Asset {
    class Decoder;

public:
    /// The most memory that decoding a clip may take, so that a damaged header cannot take all there is.
    static constexpr std::size_t kLargestDecoderBytes = 4 * 1024 * 1024;

    /// Bytes that are not a whole Ogg Vorbis stream are an error.
    explicit AudioClip(std::string ogg);

    float length() const { return static_cast<float>(frameCount_) / static_cast<float>(sampleRate_); }  // seconds
    std::int32_t channels() const { return channels_; }
    std::int32_t sampleRate() const { return sampleRate_; }
    std::uint32_t frameCount() const { return frameCount_; }  // samples in each channel

    /// What a clip may decode to at once: six minutes of stereo at 44.1 kHz.
    static constexpr std::uint64_t kLargestDecodedBytes = 64 * 1024 * 1024;

    /// Decodes the whole clip anew, channels interleaved, up to its stated length. Damage that shows only now, and a
    /// length beyond `kLargestDecodedBytes`, are errors that name the clip.
    std::vector<std::int16_t> decodeSamples() const;

    /// The file's bytes, for a player that decodes as it goes.
    const std::string& encoded() const { return ogg_; }

private:
    void OnUnload() override { std::string().swap(ogg_); }

    std::string ogg_;
    std::int32_t channels_ = 0;
    std::int32_t sampleRate_ = 0;
    std::uint32_t frameCount_ = 0;
    std::size_t decoderBytes_ = 0;  // what the header asked for, so that decoding need not find it out again
};

}  // namespace Engine
