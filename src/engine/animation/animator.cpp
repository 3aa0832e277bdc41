/*
 * Steps an object through the named states of a controller, posing it from the current state's
 * clip in the animation phase. Setting a controller or calling play picks a state by index and
 * rewinds the clock, which OnAnimate then advances.
 */
#include "engine/animation/animator.h"

#include "engine/core/error.h"
#include "engine/scene/fields.h"

namespace Engine {

void AnimatorController::State::Describe(Fields<State>& fields) {
    fields.add("name", &State::name).add("clip", &State::clip).add("next", &State::next);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.add("states", &AnimatorController::states);
}

std::size_t AnimatorController::indexOf(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    if (found == states.end()) throw Error("the controller has no state \"{}\"", stateName);
    return static_cast<std::size_t>(found - states.begin());
}

void AnimatorController::OnLoaded() {
    if (states.empty()) throw Error("a controller needs a state");
    // The lookup is made for its exception alone, so that a misspelt `next` fails on loading and
    // not halfway through play.
    for (const State& state : states)
        if (!state.next.empty()) indexOf(state.next);
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.add("controller", &Animator::controller, &Animator::setController);
}

void Animator::setController(AssetRef<AnimatorController> controller) {
    controller_ = std::move(controller);
    stateIndex_ = 0;
    time_ = 0.0f;
}

void Animator::play(std::string_view stateName) {
    stateIndex_ = controller_->indexOf(stateName);
    time_ = 0.0f;
}

void Animator::OnAnimate(float seconds) {
    if (!controller_) return;
    time_ += seconds;
    if (state().clip) state().clip->pose(transform(), time_);
    // Time beyond the end is dropped: a 1 s clip at 1.02 s starts the next state at 0. A state
    // without a clip has length 0, so it moves on in its first tick.
    if (time_ >= currentStateLength() && !state().next.empty()) play(state().next);
}

}  // namespace Engine
