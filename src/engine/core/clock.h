/// The three clocks, in seconds: scaled game time, real time and the physics step. They move once per frame or step.
#pragma once

#include <cstdint>

namespace Engine::Time {

inline constexpr float kPhysicsStep = 0.02f;

/// Game time; inside a physics step, the time of that step.
double now();

/// The game time that this frame covers; inside a physics step, `kPhysicsStep`.
float delta();

/// Time since the start, whatever the scale; it also runs on while the application is paused.
double realNow();
float realDelta();

/// How fast game time runs; 0 stops it and the physics with it.
float scale();
void setScale(float scale);

/// The number of the running frame, from 1.
std::int64_t frameCount();

/// The number of the running or last physics step, from 1.
std::int64_t stepCount();

bool inPhysicsStep();

// Only the frame loop moves the clocks.

void beginFrame(double realSeconds);
void standStill(double realSeconds);

/// Enters the next physics step when one is due; otherwise returns to the frame's time and answers false.
bool beginPhysicsStep();

/// The clocks as the process started them, for the next game after `World::shutdown`.
void restart();

}  // namespace Engine::Time
