/*
 * Holds the process's clocks in one record that the frame loop moves and the getters read.
 * beginFrame adds a frame's length, then beginPhysicsStep is called until it answers false,
 * letting the steps catch up with game time. While a step runs, now and delta answer with its time
 * instead of the frame's.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/error.h"

namespace Engine::Time {
namespace {

constexpr double kExactPhysicsStep = 0.02;

/// After a hitch the game falls behind the wall clock rather than spend still longer catching up.
constexpr double kLongestGameFrame = 1.0 / 3.0;
constexpr float kFastestScale = 100.0f;

/// Sums of frame lengths fall a hair short of the step that they should reach.
constexpr double kRoundingSlack = 1e-7;

struct Clocks {
    double game = 0.0;
    double real = 0.0;
    float gameDelta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool inStep = false;
};
constinit Clocks clocks;

// Multiplied from the count, not summed, so rounding errors don't pile up.
double timeOfStep(std::int64_t step) {
    return static_cast<double>(step) * kExactPhysicsStep;
}

}  // namespace

double now() {
    return clocks.inStep ? timeOfStep(clocks.steps) : clocks.game;
}
float delta() {
    return clocks.inStep ? kPhysicsStep : clocks.gameDelta;
}
double realNow() {
    return clocks.real;
}
float realDelta() {
    return clocks.realDelta;
}
float scale() {
    return clocks.scale;
}
std::int64_t frameCount() {
    return clocks.frames;
}
std::int64_t stepCount() {
    return clocks.steps;
}
bool inPhysicsStep() {
    return clocks.inStep;
}

void setScale(float scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0.0f && scale <= kFastestScale))
        throw Error("time scale {} is not in 0 to {}", scale, kFastestScale);
    clocks.scale = scale;
}

void beginFrame(double realSeconds) {
    // A hitch of 1 second at scale 2 moves game time by 2/3 of a second, but real time by the full
    // second.
    const double gameSeconds = std::min(realSeconds, kLongestGameFrame) * clocks.scale;
    clocks.real += realSeconds;
    clocks.game += gameSeconds;
    clocks.realDelta = static_cast<float>(realSeconds);
    clocks.gameDelta = static_cast<float>(gameSeconds);
    ++clocks.frames;
}

void standStill(double realSeconds) {
    clocks.real += realSeconds;
}

bool beginPhysicsStep() {
    // With game time at 0.05, steps at 0.02 and 0.04 run; the third, due at 0.06, waits for a
    // later frame.
    clocks.inStep = timeOfStep(clocks.steps + 1) <= clocks.game + kRoundingSlack;
    if (clocks.inStep) ++clocks.steps;
    return clocks.inStep;
}

void restart() {
    clocks = Clocks{};
}

}  // namespace Engine::Time
