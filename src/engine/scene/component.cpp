/*
 * Turns changes of the enabled flag, the object's activity and the component's life into
 * callbacks. They meet in `refreshActivity`, which compares the wanted state with `active_` and
 * calls out only on a difference. Destruction sets `dying_` first, so the same path delivers
 * `OnDisable` before `OnDestroy`.
 */
#include "engine/scene/component.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/world_state.h"

namespace Engine {
namespace {

void requireRemovable(const Component& component) {
    if (&component == &component.transform())
        throw Error("the transform of \"{}\" goes only with its object", component.sceneObject().path());
}

}  // namespace

void Component::Describe(Fields<Component>& fields) {
    fields.add("enabled", &Component::isEnabled, &Component::setEnabled);
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (sceneObject_) refreshActivity();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!isAlive() || !sceneObject_->isActive())
        throw Error("{} cannot start a routine: \"{}\" is not active", typeName(), sceneObject_->path());
    return WorldState::get().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    ++routineEpoch_;
}

void Component::destroy() {
    requireRemovable(*this);
    WorldState::get().destroyAtFrameEnd(this);
}

void Component::destroyNow() {
    if (dying_) return;
    requireRemovable(*this);
    notifyDestruction();
    // Comes last, because the callbacks sent by `notifyDestruction` may still use the object.
    sceneObject_->remove(*this);
}

void Component::refreshActivity() {
    if (!created_ && !dying_ && sceneObject_->isActive()) {
        created_ = true;
        WorldState::get().enlist(*this);
        creating_ = true;
        Log::guarded([this] { OnCreate(); });
        creating_ = false;
    }
    // An `OnCreate` that calls `setEnabled(false)` comes back in here and stops; the outer call
    // then reads the final flag, so `OnEnable` does not run.
    if (creating_) return;

    const bool active = enabled_ && !dying_ && sceneObject_->isActive();
    if (active == std::exchange(active_, active)) return;
    if (active) WorldState::get().startSoon(*this);
    Log::guarded([this, active] { active ? OnEnable() : OnDisable(); });
}

void Component::notifyDestruction() {
    if (std::exchange(dying_, true)) return;
    refreshActivity();
    if (created_) Log::guarded([this] { OnDestroy(); });
}

}  // namespace Engine
