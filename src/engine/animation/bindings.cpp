/*
 * Gives scripts the tweens, the clip players and the easing codes as tables and classes of the Lua
 * state. Most entries go straight to the C++ methods, while starting a tween passes through a
 * helper that checks what the script handed over.
 */
#include "engine/animation/bindings.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween.h"
#include "engine/lua/binder.h"

namespace Engine {
namespace {

Tween startTween(Object& owner, float from, float to, float seconds, std::int32_t ease,
                 std::function<void(float)> apply) {
    // An empty function would otherwise fail only when the tween first calls it, a frame away from
    // the faulty script line.
    if (!apply) throw Error("a tween needs a function to give its values to");
    return Tween::start(owner, from, to, seconds, easeFromCode(ease), std::move(apply));
}

}  // namespace

void bindAnimation(LuaState& lua) {
    auto easeCodes = lua.bindTable("Engine.Ease");
    // Scripts see an ease as a plain integer, which startTween turns back with easeFromCode.
    for (const auto& [name, ease] : enumNames(Ease{})) easeCodes.constant(name, static_cast<std::int32_t>(ease));

    lua.bindClass<Tween>("Engine.Tween")
        .function("start", &startTween)
        .method("onComplete", &Tween::onComplete)
        .method("stop", &Tween::stop)
        .property("isRunning", &Tween::isRunning);
    lua.bindClass<Animation>("Engine.Animation")
        .method("play", &Animation::play)
        .method("stop", &Animation::stop)
        .property("isPlaying", &Animation::isPlaying);
    // Has no members of its own here: scripts can only pass it on, as through the animator's
    // `controller`.
    lua.bindClass<AnimatorController>("Engine.AnimatorController");
    lua.bindClass<Animator>("Engine.Animator")
        .method("play", &Animator::play)
        .property("controller", &Animator::controller, &Animator::setController)
        .property("currentState", &Animator::currentState);
    lua.bindClass<TimelineDirector>("Engine.TimelineDirector")
        .method("play", &TimelineDirector::play)
        .property("isPlaying", &TimelineDirector::isPlaying);
}

}  // namespace Engine
