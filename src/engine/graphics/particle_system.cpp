/*
 * Simulates particles in the object's own space and turns them into one batch of quads. A late
 * frame first ages and moves the living particles and then adds new ones, so a newborn is first
 * aged in the frame after its birth. Emission is a debt in `owed_`: the rate and the bursts add to
 * it, and whole particles pay it off.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float kShortestLoop = 0.01f;  // seconds
constexpr std::int32_t kMostParticles = 10000;

/// Not the game's generator: a spark must not change a match.
Random& decoration() {
    static Random random;
    return random;
}

// Alpha is 2 * (1 - distance from the centre), so it is 1 or more out to half the radius and falls
// to 0 at the rim. The corners come out negative; bringing values into range is left to
// `toColor32`.
const Texture& softDot() {
    static const auto texture = [] {
        constexpr std::int32_t kSide = 32;
        Bitmap dot(kSide, kSide);
        for (std::int32_t y = 0; y < kSide; ++y) {
            for (std::int32_t x = 0; x < kSide; ++x) {
                // Maps 0 to 31 onto -1 to 1: x = 31 gives 31 * 2 / 31 - 1 = 1.
                const Vector2 fromCentre = Vector2(x, y) * (2.0f / (kSide - 1)) - 1.0f;
                dot.at(x, y) = toColor32({1, 1, 1, 2 * (1 - length(fromCentre))});
            }
        }
        return makeAsset<Texture>(std::move(dot));
    }();
    return *texture;
}

}  // namespace

void ParticleSystem::play() {
    if (emitting_ || !isActive()) return;
    emitting_ = true;
    loopTime_ = 0;
    // The burst is only noted as owed here; the next `emit` launches it.
    owed_ = static_cast<float>(burst);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) play();
}

void ParticleSystem::OnDisable() {
    // Stopping alone would leave the living particles in place, to reappear when the system is
    // enabled again.
    stop();
    clear();
}

void ParticleSystem::OnLateFrame() {
    age(Time::delta());
    if (emitting_) emit(Time::delta());
}

void ParticleSystem::age(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Velocity changes first, so the acceleration already counts in this step's movement.
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= lifetime; });
}

void ParticleSystem::emit(float seconds) {
    // A duration of zero would make `fmod` below return NaN, which would then stay in `loopTime_`.
    const float loop = std::max(duration, kShortestLoop);
    // The last frame of a single run counts only up to its end: at 0.95 of 1 second, a frame of
    // 0.1 seconds adds 0.05 * rate.
    owed_ += rate * (looping ? seconds : std::min(seconds, loop - loopTime_));
    loopTime_ += seconds;
    if (loopTime_ >= loop) {
        emitting_ = looping;
        // Carrying the overshoot into the next loop keeps loops from drifting with the frame rate.
        loopTime_ = std::fmod(loopTime_, loop);
        if (looping) owed_ += static_cast<float>(burst);
    }

    const std::int32_t limit = std::min(maxParticles, kMostParticles);
    for (; owed_ >= 1 && emissionEnabled && particleCount() < limit; --owed_)
        particles_.push_back({kZero, launchVelocity(), 0});
    // Keeps the fraction and forgets whole particles that the limit or the switch held back, which
    // would otherwise pour out together later. At rate 10, a frame of 0.05 seconds owes 0.5, so
    // one particle leaves every second frame.
    owed_ -= std::floor(owed_);
}

Vector3 ParticleSystem::launchVelocity() const {
    // An even spread over a cap of the sphere is even in height.
    const float height = decoration().range(std::cos(spread * kDegreesToRadians), 1);
    const float around = decoration().range(0, 2 * kPi);
    // The radius of the unit sphere's circle at this height; the clamp keeps rounding from putting
    // a negative number under the root.
    const float reach = std::sqrt(clamp01(1 - square(height)));
    return Vector3(reach * std::cos(around), height, reach * std::sin(around)) * speed * decoration().range(0.5f, 1);
}

void ParticleSystem::OnDraw(const Camera& camera, std::vector<Batch>& batches) {
    const Matrix4 toWorld = transform().localToWorld();
    const Vector3 right = camera.transform().right() * transform().scale().x;
    const Vector3 up = camera.transform().up() * transform().scale().y;

    vertices_.clear();
    indices_.clear();
    for (const Particle& particle : particles_) {
        // With a lifetime of zero, a newborn would divide 0 by 0 here.
        const float progress = particle.age / std::max(lifetime, kShortestLoop);
        const float size = interpolate(startSize, endSize, progress);
        const Color32 color = toColor32(interpolate(startColor, endColor, progress));
        const Vector3 centre(toWorld * Vector4(particle.position, 1));

        appendQuadIndices(indices_, vertices_.size());
        for (const Vector2& corner : kQuadCorners)
            vertices_.push_back({centre + (right * (corner.x - 0.5f) + up * (corner.y - 0.5f)) * size, color, corner});
    }
    const Material* own = material().get();
    batches.push_back({vertices_, indices_, own, own && own->mainTexture() ? nullptr : &softDot()});
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.add("playOnEnable", &ParticleSystem::playOnEnable)
        .add("looping", &ParticleSystem::looping)
        .add("emissionEnabled", &ParticleSystem::emissionEnabled)
        .add("duration", &ParticleSystem::duration)
        .add("rate", &ParticleSystem::rate)
        .add("burst", &ParticleSystem::burst)
        .add("maxParticles", &ParticleSystem::maxParticles)
        .add("spread", &ParticleSystem::spread)
        .add("speed", &ParticleSystem::speed)
        .add("acceleration", &ParticleSystem::acceleration)
        .add("lifetime", &ParticleSystem::lifetime)
        .add("startSize", &ParticleSystem::startSize)
        .add("endSize", &ParticleSystem::endSize)
        .add("startColor", &ParticleSystem::startColor)
        .add("endColor", &ParticleSystem::endColor);
}

}  // namespace Engine
