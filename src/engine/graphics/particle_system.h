#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/renderers.h"

namespace Engine {

/// Sprays squares that face the camera, in a cone around its object's up axis. It runs on game time whether or not
/// anything is drawn. Without a texture the particles are soft dots.
class ParticleSystem final : public Renderer {
public:
    bool playOnEnable = true;
    bool looping = false;
    bool emissionEnabled = true;
    float duration = 1;      // seconds of emission, or of one loop
    float rate = 10;         // particles a second
    std::int32_t burst = 0;  // particles at the start of each loop
    std::int32_t maxParticles = 1000;
    float spread = 25;  // degrees from the up axis; 180 is every way
    float speed = 5;    // of the fastest particles; the slowest have half of it
    Vector3 acceleration{0, 0, 0};
    float lifetime = 1;  // seconds
    float startSize = 1, endSize = 1;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};

    /// Starts emitting, unless it already is.
    void play();
    /// Stops emitting; the living particles run their course.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }

    /// True until emission has ended and the last particle is gone.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    std::int32_t particleCount() const { return static_cast<std::int32_t>(particles_.size()); }

    void OnDraw(const Camera& camera, std::vector<Batch>& batches) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    static void Describe(Fields<ParticleSystem>& fields);

private:
    /// In the object's own space, so an effect follows what it is attached to.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
    };

    void age(float seconds);
    void emit(float seconds);
    Vector3 launchVelocity() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float loopTime_ = 0;
    float owed_ = 0;  // particles that are due, with the fraction carried between frames
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
