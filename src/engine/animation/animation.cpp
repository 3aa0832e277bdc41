/*
 * `play` picks the clip and its starting time, and `OnAnimate` then advances that time by the
 * clip's speed, poses the transform and stops a clip that does not loop at its end.
 */
#include "engine/animation/animation.h"

#include "engine/core/error.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Animation::Describe(Fields<Animation>& fields) {
    fields.add("clips", &Animation::clips).add("playOnEnable", &Animation::playOnEnable);
}

void Animation::play(std::string_view name) {
    // An unknown name throws before the assignment, so the clip that was playing goes on.
    playing_ = clip(name);
    time_ = speedOf(*playing_) < 0.0f ? playing_->length() : 0.0f;
}

AnimationClip& Animation::clip(std::string_view name) const {
    for (const auto& each : clips)
        if (each && each->name() == name) return *each;
    throw Error("\"{}\" has no animation \"{}\"", sceneObject().path(), name);
}

void Animation::setSpeed(std::string_view name, float speed) {
    speeds_[clip(name).name()] = speed;
}

void Animation::OnEnable() {
    if (!playOnEnable.empty()) play(playOnEnable);
}

void Animation::OnAnimate(float seconds) {
    if (!playing_) return;
    const float speed = speedOf(*playing_);
    time_ += seconds * speed;
    playing_->pose(transform(), time_);
    // Checked after posing, so the end pose is applied even when the last step overshoots.
    if (!playing_->loop && (speed < 0.0f ? time_ <= 0.0f : time_ >= playing_->length())) stop();
}

float Animation::speedOf(const AnimationClip& clip) const {
    const auto speed = speeds_.find(clip.name());
    return speed == speeds_.end() ? 1.0f : speed->second;
}

}  // namespace Engine
