/// Plays clips as the states of a controller.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"

namespace Engine {

class AnimatorController final : public Asset {
public:
    struct State {
        std::string name;
        AssetRef<AnimationClip> clip;
        std::string next;  // entered when the clip ends; empty to stay

        static void Describe(Fields<State>& fields);
    };

    /// An animator begins in the first.
    std::vector<State> states;

    /// An unknown name is an error.
    std::size_t indexOf(std::string_view stateName) const;

    void OnLoaded() override;
    static void Describe(Fields<AnimatorController>& fields);
};

class Animator final : public ClipPlayer {
public:
    const AssetRef<AnimatorController>& controller() const { return controller_; }
    void setController(AssetRef<AnimatorController> controller);

    void play(std::string_view stateName);

    std::string currentState() const { return controller_ ? state().name : std::string(); }
    float currentStateLength() const { return controller_ && state().clip ? state().clip->length() : 0.0f; }

    static void Describe(Fields<Animator>& fields);

private:
    void OnAnimate(float seconds) override;
    const AnimatorController::State& state() const { return controller_->states.at(stateIndex_); }

    AssetRef<AnimatorController> controller_;
    std::size_t stateIndex_ = 0;
    float time_ = 0.0f;
};

}  // namespace Engine
