/*
 * Keeps time for playing sounds and tells the device how each should reach the ear. Each source
 * holds a list of sounds whose remaining seconds are counted down by the real clock, so the list
 * is right even where no voice was given. Starting a sound computes a first mix; after that the
 * audio phase calls advance, which measures motion relative to the listener, counts down,
 * refreshes the voices and drops what has ended. The mix is built from lastOffset_ and velocity_,
 * so these must be brought up to date before it.
 */
#include "engine/audio/audio_source.h"

#include <ranges>

#include "engine/core/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {

EnumNames<Rolloff> enumNames(Rolloff) {
    return {{"Logarithmic", Rolloff::Logarithmic}, {"Linear", Rolloff::Linear}};
}

namespace {

/// Faster than this, a source has been placed rather than moved. Units a second.
constexpr float kFastestMotion = 150.0f;

std::vector<Ref<AudioListener>>& listeners() {
    static std::vector<Ref<AudioListener>> all;
    return all;
}

// Searched from the back, where OnEnable puts the newest. Disabled listeners stay in the list and
// are passed over, so the one enabled before takes over again.
const Transform* ear() {
    for (const auto& listener : listeners() | std::views::reverse)
        if (listener && listener->isActive()) return &listener->transform();
    return nullptr;
}

}  // namespace

void AudioListener::OnEnable() {
    // Its own earlier entry goes too, so a listener enabled again moves to the back instead of
    // standing there twice.
    std::erase_if(listeners(), [this](const auto& listener) { return !listener || listener == this; });
    listeners().emplace_back(this);
}

void AudioSource::Describe(Fields<AudioSource>& fields) {
    // Only the volume passes through a setter, which clamps it; blend and spread are stored as
    // given and clamped in mixOf.
    fields.add("clip", &AudioSource::clip)
        .add("volume", &AudioSource::volume, &AudioSource::setVolume)
        .add("loop", &AudioSource::loop)
        .add("mute", &AudioSource::mute)
        .add("priority", &AudioSource::priority)
        .add("spatialBlend", &AudioSource::spatialBlend)
        .add("dopplerLevel", &AudioSource::dopplerLevel)
        .add("spread", &AudioSource::spread)
        .add("rolloffMode", &AudioSource::rolloffMode)
        .add("minDistance", &AudioSource::minDistance)
        .add("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::OnCreate() {
    static std::vector<Ref<AudioSource>> sources;
    static bool joinedTheFrame = false;
    World::join(Phase::Audio, joinedTheFrame, [] {
        // The loop below dereferences each entry, so null ones must go first.
        std::erase(sources, nullptr);
        for (const auto& source : sources)
            if (source->isPlaying()) source->advance();
    });
    sources.emplace_back(this);
}

void AudioSource::play() {
    // One-shots play on. The old sound goes even if there is no clip to follow it.
    std::erase_if(sounds_, [](const Sound& sound) { return !sound.isOneShot; });
    if (clip) start(*clip, /*isOneShot=*/false, 1.0f);
}

void AudioSource::playOneShot(AudioClip& sound, float volumeScale) {
    start(sound, /*isOneShot=*/true, volumeScale);
}

void AudioSource::start(AudioClip& sound, bool isOneShot, float volumeScale) {
    if (!isActive()) return;
    if (!isPlaying()) {
        // Nothing is measured while the source is silent, so the old offset may be far out of
        // date. Without this reset the first advance would take the whole way since then for one
        // frame's motion.
        lastOffset_ = offsetFromListener();
        velocity_ = kZero;
    }
    // The time that this frame covers has passed already, yet its audio phase is about to count it.
    Sound started{&sound, isOneShot, std::max(volumeScale, 0.0f), sound.length() + Time::realDelta(), nullptr};
    started.voice = Voice::play(sound, priority, mixOf(started));
    sounds_.push_back(std::move(started));
}

void AudioSource::advance() {
    measureVelocity();
    for (Sound& sound : sounds_) {
        sound.secondsLeft -= Time::realDelta();
        // The overshoot is kept, so that loops don't drift: a clip of 2 seconds at -0.5 goes on
        // with 1.5 left, and so does one at -4.5 after a long frame. Since loop is read here each
        // time, turning it off lets the current round run out.
        if (sound.clip && loop && !sound.isOneShot && sound.secondsLeft <= 0.0f)
            sound.secondsLeft = sound.clip->length() + std::fmod(sound.secondsLeft, sound.clip->length());
        if (sound.voice) sound.voice->set(mixOf(sound));
    }
    std::erase_if(sounds_, [](const Sound& sound) { return !sound.clip || sound.secondsLeft <= 0.0f; });
}

void AudioSource::measureVelocity() {
    const Vector3 moved = offsetFromListener() - lastOffset_;
    lastOffset_ += moved;
    // In a frame of 0.02 seconds the limit is 3 units: a move of 1 gives a speed of 50, a move of
    // 5 gives zero. A frame of no length fails the comparison as well, so nothing is divided by
    // zero.
    velocity_ = length(moved) < kFastestMotion * Time::realDelta() ? moved / Time::realDelta() : kZero;
}

Vector3 AudioSource::offsetFromListener() const {
    const Transform* listener = ear();
    if (!listener) return transform().position();
    // The conjugate of a unit quaternion is its inverse, which turns the world offset into the
    // listener's axes.
    return glm::conjugate(listener->rotation()) * (transform().position() - listener->position());
}

float AudioSource::attenuation(float distance) const {
    // The second test also keeps the linear divisor above zero. With distances of 1 and 500, a
    // sound 4 away has a gain of 0.25 when logarithmic; at 500 and beyond it stays at 0.002, while
    // the linear one reaches 0.
    if (distance <= minDistance || maxDistance <= minDistance) return 1.0f;
    const float counted = std::min(distance, maxDistance);
    return rolloffMode == Rolloff::Linear ? (maxDistance - counted) / (maxDistance - minDistance)
                                          : minDistance / counted;
}

VoiceMix AudioSource::mixOf(const Sound& sound) const {
    // A blend of 0 puts the sound at the listener with no velocity, whatever the offset. Muting
    // only zeroes the gain, so the sound still runs out on time.
    const float blend = clamp01(spatialBlend);
    const float gain = volume_ * sound.volumeScale * interpolate(1.0f, attenuation(length(lastOffset_)), blend);
    return {.gain = mute ? 0.0f : gain,
            .position = lastOffset_ * blend,
            .velocity = velocity_ * (dopplerLevel * blend),
            .spread = interpolate(180.0f, std::clamp(spread, 0.0f, 180.0f), blend),
            .loop = loop && !sound.isOneShot};
}

}  // namespace Engine
