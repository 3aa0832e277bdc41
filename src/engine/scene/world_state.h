/// The owner of every scene object and running routine, and the lists that a frame walks. For the scene room only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/running_routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

class WorldState {
public:
    static WorldState& get();

    void runFrame();
    void runPhase(Phase phase);
    void shutdown();

    void adopt(std::shared_ptr<SceneObject> object);
    void enlist(Component& created);
    void startSoon(Component& component);
    RoutineHandle start(Component& owner, Routine routine);
    void destroyAtFrameEnd(Ref<SceneObject> object) { doomedObjects_.push_back(object); }
    void destroyAtFrameEnd(Ref<Component> component) { doomedComponents_.push_back(component); }

    /// Keeps a destroyed thing's memory until the frame is over.
    void bury(SceneObject& object);
    void bury(std::shared_ptr<Component> component) { graveyard_.push_back(std::move(component)); }

    void every(Phase phase, std::function<void()> work);
    void post(std::function<void()> work);
    void atShutdown(std::function<void()> work) { shutdownWork_.push_back(std::move(work)); }

    std::vector<Transform*> roots;

private:
    using Work = std::vector<std::function<void()>>;
    static constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::Draw) + 1;

    void runPosted();
    void runStarts();
    void call(const std::vector<Component*>& components, void (Component::*callback)());
    void runRoutines();
    void destroyDoomed();
    void releaseMemory();

    std::vector<std::shared_ptr<SceneObject>> objects_;
    std::vector<Component*> stepping_;
    std::vector<Component*> framing_;
    std::vector<Component*> lateFraming_;
    std::vector<Ref<Component>> starting_;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::shared_ptr<Object>> graveyard_;

    // Behind pointers, because work may add work to its own phase.
    std::array<std::vector<std::unique_ptr<std::function<void()>>>, kPhaseCount> phases_;
    Work shutdownWork_;
    std::mutex postedLock_;
    Work posted_;
};

}  // namespace Engine
