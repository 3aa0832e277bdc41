#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr std::size_t kPageHeaderSize = 27;
constexpr std::size_t kPageFlagsOffset = 5;
constexpr std::uint8_t kLastPageFlag = 4;
constexpr int kSamplesPerRead = 8192;
constexpr std::uint8_t kFullSegment = 255;  // a shorter one ends its packet
constexpr std::size_t kPacketSignatureSize = 7;
constexpr std::size_t kFirstDecoderBytes = 256 * 1024;

/// The second packet, which holds the comments. Nothing unless the pages can be followed to the last one: the decoder
/// takes a file that was cut short for a shorter sound.
std::optional<std::string> commentsOfWholeFile(std::string_view ogg) {
    const auto byteAt = [&ogg](std::size_t at) { return static_cast<std::uint8_t>(ogg[at]); };
    std::string comments;
    std::size_t packetsEnded = 0;
    while (ogg.size() >= kPageHeaderSize && ogg.starts_with("OggS")) {
        const std::size_t headerSize = kPageHeaderSize + byteAt(kPageHeaderSize - 1);
        if (headerSize > ogg.size()) return std::nullopt;
        std::size_t pageSize = headerSize;
        for (std::size_t segment = kPageHeaderSize; segment < headerSize; ++segment) {
            const std::size_t start = std::exchange(pageSize, pageSize + byteAt(segment));
            if (pageSize > ogg.size()) return std::nullopt;
            if (packetsEnded == 1) comments += ogg.substr(start, pageSize - start);
            if (byteAt(segment) < kFullSegment) ++packetsEnded;
        }
        if (byteAt(kPageFlagsOffset) & kLastPageFlag) return comments;
        ogg.remove_prefix(pageSize);
    }
    return std::nullopt;
}

/// The decoder believes the lengths in this packet, and allocates and writes as far as they say.
void requireTrueLengths(std::string_view comments) {
    const auto take = [&comments](std::size_t count) {
        if (count > comments.size()) throw Error("damaged Vorbis comments");
        return std::exchange(comments, comments.substr(count)).substr(0, count);
    };
    const auto takeNumber = [&take] {
        std::uint32_t number = 0;
        for (const char byte : take(sizeof number)) number = std::rotr(number | static_cast<std::uint8_t>(byte), 8);
        return number;
    };
    take(kPacketSignatureSize);
    take(takeNumber());  // the encoder's name
    for (std::uint32_t left = takeNumber(); left > 0; --left) take(takeNumber());
}

std::string_view wholeOgg(const std::string& ogg) {
    const std::optional<std::string> comments = commentsOfWholeFile(ogg);
    if (ogg.size() > std::numeric_limits<std::int32_t>::max() || !comments) throw Error("not a whole Ogg file");
    requireTrueLengths(*comments);
    return ogg;
}

}  // namespace

/// The decoder works only in this memory: it mallocs nothing, so what it took for a header that it then rejected
/// goes with it, and no header can make it take more than `kLargestDecoderBytes`.
class AudioClip::Decoder {
public:
    /// Starts with `bytes` of memory, and doubles them while the header asks for more.
    Decoder(std::string_view ogg, std::size_t bytes) {
        for (int problem = 0;; bytes *= 2) {
            if (bytes > kLargestDecoderBytes)
                throw Error("the Vorbis header asks for more than {} bytes to decode", kLargestDecoderBytes);
            memory_.assign(bytes, 0);
            const stb_vorbis_alloc alloc{memory_.data(), static_cast<int>(memory_.size())};
            decoder_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                              static_cast<int>(ogg.size()), &problem, &alloc);
            if (decoder_) return;
            if (problem != VORBIS_outofmem) throw Error("damaged Vorbis header (code {})", problem);
        }
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { stb_vorbis_close(decoder_); }

    stb_vorbis* get() const { return decoder_; }
    std::size_t memoryBytes() const { return memory_.size(); }

private:
    std::vector<char> memory_;
    stb_vorbis* decoder_ = nullptr;
};

AudioClip::AudioClip(std::string ogg) : ogg_(std::move(ogg)) {
    const Decoder decoder(wholeOgg(ogg_), kFirstDecoderBytes);
    decoderBytes_ = decoder.memoryBytes();
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    channels_ = info.channels;
    sampleRate_ = static_cast<std::int32_t>(info.sample_rate);
    frameCount_ = stb_vorbis_stream_length_in_samples(decoder.get());
    if (frameCount_ == 0 || sampleRate_ <= 0) throw Error("the Vorbis stream is empty or damaged");
}

std::vector<std::int16_t> AudioClip::decodeSamples() const {
    // Packets of a byte or two may each stand for thousands of samples, so the length is all there is to go by.
    const std::uint64_t wanted = std::uint64_t{frameCount_} * static_cast<std::uint64_t>(channels_);
    if (wanted * sizeof(std::int16_t) > kLargestDecodedBytes)
        throw Error("audio clip {} is too long to decode: {} samples in {} channels take more than {} bytes", name(),
                    frameCount_, channels_, kLargestDecodedBytes);

    const Decoder decoder(wholeOgg(ogg_), decoderBytes_);
    std::vector<std::int16_t> samples;
    std::array<std::int16_t, kSamplesPerRead> block;
    for (int frames = 1; frames > 0 && samples.size() < wanted;) {
        frames = stb_vorbis_get_samples_short_interleaved(decoder.get(), channels_, block.data(), kSamplesPerRead);
        samples.insert(samples.end(), block.begin(), block.begin() + frames * channels_);
    }
    samples.resize(std::min<std::size_t>(samples.size(), wanted));

    const std::size_t decodedFrames = samples.size() / static_cast<std::size_t>(channels_);
    if (decodedFrames < frameCount_)
        throw Error("audio clip {} is damaged after {} of its {} samples", name(), decodedFrames, frameCount_);
    return samples;
}

}  // namespace Engine
