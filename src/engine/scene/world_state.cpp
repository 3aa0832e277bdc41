/*
 * Holds the objects, routines and queued work of the world and drives them through a frame in a
 * fixed order. Components enter the lists through `enlist` and `startSoon`, and `call` starts
 * whatever is pending before it walks one of them. Destroyed things go to the graveyard and keep
 * their memory until `releaseMemory`, so the raw pointers in the lists stay valid for the rest of
 * the frame. Only the posted work is guarded by a lock; the rest belongs to the thread that runs
 * the frame.
 */
#include "engine/scene/world_state.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"

// Callbacks append to every list here while it is being walked, so the walks go by index.

namespace Engine {

WorldState& WorldState::get() {
    // Never destroyed: `shutdown` empties it, and a template in a static may be let go after that.
    static WorldState& instance = *new WorldState;
    return instance;
}

void WorldState::runFrame() {
    runPhase(Phase::Input);
    Log::deliverPending();
    runPosted();
    runPhase(Phase::Messages);
    runPhase(Phase::Loading);
    runStarts();

    // May run several times in a frame or not at all, depending on how many physics steps are due.
    while (Time::beginPhysicsStep()) {
        call(stepping_, &Component::OnPhysicsStep);
        runPhase(Phase::Trees);
        runPhase(Phase::Physics);
        runRoutines();
    }

    call(framing_, &Component::OnFrame);
    runRoutines();
    runPhase(Phase::Tweens);
    runPhase(Phase::Animation);
    call(lateFraming_, &Component::OnLateFrame);
    for (const Phase phase : {Phase::Audio, Phase::Layout, Phase::Draw}) runPhase(phase);

    destroyDoomed();
    releaseMemory();
}

void WorldState::runPhase(Phase phase) {
    // The size is read anew each time, so work added to this phase during the walk still runs in
    // it.
    const auto& work = phases_[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < work.size(); ++i) Log::guarded(*work[i]);
}

void WorldState::shutdown() {
    // Walks a snapshot, since destroying a root changes `roots`. The second loop then takes the
    // kept objects and any root made meanwhile, and relies on `destroyNow` to take each one off
    // the list.
    for (SceneObject* root : World::roots())
        if (!root->isKeptAcrossScenes()) root->destroyNow();
    while (!roots.empty()) roots.front()->sceneObject().destroyNow();
    releaseMemory();

    while (!shutdownWork_.empty()) {
        // Taken off the list before it runs, so that it may add more shutdown work, which then
        // runs next.
        const auto work = std::move(shutdownWork_.back());
        shutdownWork_.pop_back();
        Log::guarded(work);
    }
    for (auto& work : phases_) work.clear();
    // Declared before the lock and so destroyed after its release: the dropped work's destructors
    // run without the lock held.
    Work dropped;
    const std::scoped_lock lock(postedLock_);
    dropped.swap(posted_);
}

void WorldState::adopt(std::shared_ptr<SceneObject> object) {
    object->worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

void WorldState::enlist(Component& created) {
    if (created.recurring_.step) stepping_.push_back(&created);
    if (created.recurring_.frame) framing_.push_back(&created);
    if (created.recurring_.lateFrame) lateFraming_.push_back(&created);
}

void WorldState::startSoon(Component& component) {
    // The flag keeps a component from being queued twice; one that has started is never queued
    // again.
    if (!component.started_ && !std::exchange(component.awaitingStart_, true)) starting_.emplace_back(component);
}

RoutineHandle WorldState::start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    // The routine proceeds once right here, and only one that is still running afterwards joins
    // the list.
    running->proceed();
    if (running->isRunning()) routines_.push_back(running);
    return RoutineHandle(running);
}

void WorldState::bury(SceneObject& object) {
    const std::size_t index = object.worldIndex_;
    // Fills the gap with the last object instead of shifting the rest. With five objects and index
    // 1, the object from slot 4 moves to slot 1 and its `worldIndex_` becomes 1, then the last
    // slot is emptied into the graveyard.
    std::swap(objects_[index], objects_.back());
    objects_[index]->worldIndex_ = index;
    graveyard_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

void WorldState::every(Phase phase, std::function<void()> work) {
    phases_[static_cast<std::size_t>(phase)].push_back(std::make_unique<std::function<void()>>(std::move(work)));
}

void WorldState::post(std::function<void()> work) {
    const std::scoped_lock lock(postedLock_);
    posted_.push_back(std::move(work));
}

void WorldState::runPosted() {
    Work due;
    {
        const std::scoped_lock lock(postedLock_);
        // Takes the whole list under the lock and runs it without, so work may post again; that
        // waits for the next frame.
        due.swap(posted_);
    }
    for (const auto& work : due) Log::guarded(work);
}

void WorldState::runStarts() {
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].get();
        if (!component) continue;
        // Cleared even for an inactive component, which leaves the queue unstarted and can be
        // queued again later.
        component->awaitingStart_ = false;
        if (!component->active_) continue;
        // Set before the call, so an `OnStart` that throws is not tried again.
        component->started_ = true;
        Log::guarded([component] { component->OnStart(); });
    }
    starting_.clear();
}

void WorldState::call(const std::vector<Component*>& components, void (Component::*callback)()) {
    // Gives new components their `OnStart` before their first callback. One that is created during
    // the walk below has not started yet and is passed over.
    runStarts();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.active_ && component.started_) Log::guarded([&] { (component.*callback)(); });
    }
}

void WorldState::runRoutines() {
    // The count is fixed beforehand, because a routine started during the walk has already
    // proceeded once. Within a physics step only those that wait for one go on, outside it only
    // the others.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i)
        if (routines_[i]->waitsForPhysicsStep() == Time::inPhysicsStep()) routines_[i]->proceed();
}

void WorldState::destroyDoomed() {
    // Destroying one thing may doom another, so this repeats until both lists stay empty. A
    // reference whose target is already gone is skipped.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {}))
            if (component) component->destroyNow();
        for (const auto& object : std::exchange(doomedObjects_, {}))
            if (object) object->destroyNow();
    }
}

void WorldState::releaseMemory() {
    // Destructors run only once the lists are whole again: one may start a routine or bury a template.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines_)
        if (!routine->isRunning()) ended.push_back(std::move(routine));
    std::erase(routines_, nullptr);
    ended.clear();

    while (!graveyard_.empty()) {
        // Must come before the graveyard is emptied, because `isAlive` reads the component's
        // memory.
        for (auto* list : {&stepping_, &framing_, &lateFraming_})
            std::erase_if(*list, [](const Component* component) { return !component->isAlive(); });
        // The list is swapped out first, so what a destructor buries lands in a fresh one and is
        // handled by the next round.
        std::exchange(graveyard_, {}).clear();
    }
}

}  // namespace Engine
