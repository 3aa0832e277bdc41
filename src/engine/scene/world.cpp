#include "engine/scene/world.h"

#include "engine/core/clock.h"
#include "engine/scene/application.h"
#include "engine/scene/world_state.h"

namespace Engine::World {

void runFrame(double realSeconds) {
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
}
void atShutdown(std::function<void()> work) {
    WorldState::get().atShutdown(std::move(work));
}

}  // namespace Engine::World
