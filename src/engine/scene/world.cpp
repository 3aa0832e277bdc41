/*
 * Passes the public frame calls on to the one `WorldState`, and adds what lies around it: the
 * pause, the reset of clock, log and application after a shutdown, and the flags that keep work
 * from being added twice.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/world_state.h"

namespace Engine::World {

void runFrame(double realSeconds) {
    // A paused frame leaves posted work, starts and deferred destruction waiting for the next full
    // one.
    if (Application::isPaused() && !Application::wishes().runInBackground) {
        Time::standStill(realSeconds);
        WorldState::get().runPhase(Phase::Input);
        return;
    }
    Time::beginFrame(realSeconds);
    WorldState::get().runFrame();
}

void every(Phase phase, std::function<void()> work) {
    WorldState::get().every(phase, std::move(work));
}
void join(Phase phase, bool& joined, std::function<void()> work) {
    if (std::exchange(joined, true)) return;
    every(phase, std::move(work));
    // The flag is held by reference until shutdown, so it must live that long, as a static does.
    atShutdown([&joined] { joined = false; });
}
void post(std::function<void()> work) {
    WorldState::get().post(std::move(work));
}

std::vector<SceneObject*> roots() {
    std::vector<SceneObject*> objects;
    for (const Transform* root : WorldState::get().roots) objects.push_back(&root->sceneObject());
    return objects;
}

void shutdown() {
    WorldState::get().shutdown();
    Log::forgetPrintedExceptions();
    Time::restart();
    Application::reset();
}
void atShutdown(std::function<void()> work) {
    WorldState::get().atShutdown(std::move(work));
}
void atShutdown(bool& due, std::function<void()> work) {
    if (std::exchange(due, true)) return;
    atShutdown([&due, work = std::move(work)] {
        // Cleared first, so that the work itself may ask for another run.
        due = false;
        work();
    });
}

}  // namespace Engine::World
