/// The sound device, which is opened when the first sound plays in a run with a window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class AudioClip;

/// How a sound reaches the ear, with positions and velocities relative to the listener and in his axes.
struct VoiceMix {
    float gain = 1.0f;
    Vector3 position;  // zero for a sound that comes from everywhere
    Vector3 velocity;
    float spread = 0.0f;  // degrees
    bool loop = false;
};

/// One clip sounding on the device, until it ends or this object goes.
class Voice {
public:
    /// Null without a device, or when all its voices are taken by sounds of a lower priority number.
    static std::unique_ptr<Voice> play(AudioClip& clip, std::int32_t priority, const VoiceMix& mix);

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void set(const VoiceMix& mix);

    struct Buffer;

private:
    Voice(std::shared_ptr<Buffer> buffer, std::int32_t priority);
    static bool makeRoom(std::int32_t priority);
    void silence();

    std::shared_ptr<Buffer> buffer_;
    std::int32_t priority_;
    std::uint32_t source_ = 0;
};

namespace AudioOutput {

/// Mixes into memory, when asked to, in place of a sound card. Call it before the first sound.
void openLoopback(std::int32_t sampleRate);

/// The next samples of the loopback device, left and right by turns.
std::vector<float> mix(std::int32_t frames);

}  // namespace AudioOutput
}  // namespace Engine
