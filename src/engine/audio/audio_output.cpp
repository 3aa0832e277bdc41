/*
 * Plays clips through OpenAL, with one device and context shared by the voices and opened when the
 * first sound is asked for. A clip is decoded whole into a buffer that its later voices reuse, and
 * a voice drives one source. The number of voices is capped, so a new one may silence the weakest
 * or be refused. A loopback device can take the place of the speakers if it is opened first, and
 * its mix is then fetched as samples.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alc.h>
#include <alext.h>

#include <algorithm>
#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace Engine {

// OpenAL copies the samples, so the decoded vector can go when the constructor ends. `clip` does
// not keep the clip alive: it turns null when the clip is gone, and the sweep set up in `open`
// looks for that.
struct Voice::Buffer {
    explicit Buffer(AudioClip& decoded) : clip(decoded) {
        if (decoded.channels() > 2) throw Error("audio clip {} has {} channels", decoded.name(), decoded.channels());
        const std::vector<std::int16_t> samples = decoded.decodeSamples();
        alGenBuffers(1, &id);
        alBufferData(id, decoded.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), decoded.sampleRate());
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id); }

    Ref<AudioClip> clip;
    ALuint id = 0;
};

namespace {

constexpr std::size_t kMostVoices = 32;

struct Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    bool tried = false;
    std::vector<Voice*> voices;
    std::vector<std::shared_ptr<Voice::Buffer>> buffers;  // each for as long as its clip lives
    Subscription pausing;
};

Device& device() {
    static Device instance;
    return instance;
}

/// The next game tries again.
void close() {
    device().tried = false;
    // Goes before the context does, because deleting a buffer needs a current one.
    device().buffers.clear();
    // The handler holds the raw device handle, so it must be gone before the device is closed.
    device().pausing.cancel();
    if (!device().context) return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(device().context, nullptr));
    alcCloseDevice(std::exchange(device().handle, nullptr));
}

bool open(ALCdevice* handle, const ALCint* attributes) {
    device().tried = true;
    // Registered even if opening fails below, since `close` is also what clears `tried`; until
    // then a failure is not retried.
    World::atShutdown(close);
    device().handle = handle;
    device().context = handle ? alcCreateContext(handle, attributes) : nullptr;
    if (!device().context) {
        if (handle) alcCloseDevice(std::exchange(device().handle, nullptr));
        return false;
    }
    alcMakeContextCurrent(device().context);
    alDistanceModel(AL_NONE);  // the sources know their own roll-off
    device().pausing = Application::pauseChanged().subscribe([handle](bool paused) {
        if (paused && !Application::wishes().runInBackground)
            alcDevicePauseSOFT(handle);
        else
            alcDeviceResumeSOFT(handle);
    });
    World::every(Phase::Audio,
                 [] { std::erase_if(device().buffers, [](const auto& buffer) { return !buffer->clip; }); });
    return true;
}

// Headless runs never open the speakers here, yet they have sound if a loopback device was opened
// before.
bool isAvailable() {
    if (!device().tried && !Application::host().headless && !open(alcOpenDevice(nullptr), nullptr))
        Log::warning("No sound device could be opened; the game goes on in silence");
    return device().context != nullptr;
}

std::shared_ptr<Voice::Buffer> bufferOf(AudioClip& clip) {
    for (const auto& buffer : device().buffers)
        if (buffer->clip == &clip) return buffer;
    return device().buffers.emplace_back(std::make_shared<Voice::Buffer>(clip));
}

}  // namespace

// Null when there is no sound or no room. Room is made before `bufferOf`, so a refused voice costs
// no decoding.
std::unique_ptr<Voice> Voice::play(AudioClip& clip, std::int32_t priority, const VoiceMix& mix) {
    if (!isAvailable() || !makeRoom(priority)) return nullptr;
    std::unique_ptr<Voice> voice(new Voice(bufferOf(clip), priority));
    voice->set(mix);
    alSourcePlay(voice->source_);
    return voice;
}

Voice::Voice(std::shared_ptr<Buffer> buffer, std::int32_t priority) : buffer_(std::move(buffer)), priority_(priority) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_->id));
    // Positions count from the listener, so a mix gives them in the listener's own space.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    device().voices.push_back(this);
}

Voice::~Voice() {
    silence();
}

void Voice::set(const VoiceMix& mix) {
    if (source_ == 0) return;
    // The library is right-handed.
    alSource3f(source_, AL_POSITION, mix.position.x, mix.position.y, -mix.position.z);
    alSource3f(source_, AL_VELOCITY, mix.velocity.x, mix.velocity.y, -mix.velocity.z);
    // The radius makes the source fill the spread angle as heard from the listener: 60 degrees at
    // a distance of 10 gives 10 * sin(30°) = 5.
    alSourcef(source_, AL_SOURCE_RADIUS, length(mix.position) * std::sin(mix.spread * 0.5f * kDegreesToRadians));
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcei(source_, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
}

// A larger number is a weaker claim. If the weakest voice has 128, a newcomer with 200 is refused,
// while one with 128 or less replaces it. Among equals the oldest goes, as voices are listed in
// order of creation.
bool Voice::makeRoom(std::int32_t priority) {
    if (device().voices.size() < kMostVoices) return true;
    Voice& weakest = **std::ranges::max_element(device().voices, {}, &Voice::priority_);
    if (weakest.priority_ < priority) return false;
    weakest.silence();
    return true;
}

// May run twice, first from `makeRoom` and later from the destructor; a voice no longer listed has
// already lost its source. The object itself stays with its owner, and `set` then does nothing.
void Voice::silence() {
    if (std::erase(device().voices, this) == 0) return;
    alDeleteSources(1, &source_);
    source_ = 0;
}

// Must come before the first sound is played, because any earlier attempt to open a device, even a
// failed one, makes this throw.
void AudioOutput::openLoopback(std::int32_t sampleRate) {
    const std::array<ALCint, 7> format{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    if (device().tried || !open(alcLoopbackOpenDeviceSOFT(nullptr), format.data()))
        throw Error("the loopback sound device cannot be opened");
}

// Two floats for each frame, left and right: 480 frames fill 960. Needs `openLoopback` first, as
// only a loopback device can be rendered from.
std::vector<float> AudioOutput::mix(std::int32_t frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device().handle, samples.data(), frames);
    return samples;
}

}  // namespace Engine
