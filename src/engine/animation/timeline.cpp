/*
 * Runs the tracks of a timeline against a single clock that play rewinds and OnAnimate advances.
 * Each started track poses its bound object at the time since its own start.
 */
#include "engine/animation/timeline.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Timeline::Track::Describe(Fields<Track>& fields) {
    fields.add("name", &Track::name).add("clip", &Track::clip).add("start", &Track::start);
}

void Timeline::Describe(Fields<Timeline>& fields) {
    fields.add("tracks", &Timeline::tracks);
}

void TimelineDirector::Describe(Fields<TimelineDirector>& fields) {
    fields.add("timeline", &TimelineDirector::timeline);
}

void TimelineDirector::bind(std::size_t trackIndex, SceneObject* target) {
    targets_[trackIndex] = target;
}

void TimelineDirector::play() {
    time_ = 0.0f;
    playing_ = true;
}

void TimelineDirector::OnAnimate(float seconds) {
    // Lowered first and raised again below by a track whose end still lies ahead, so play stops by
    // itself, also without a timeline.
    if (!std::exchange(playing_, false) || !timeline) return;
    const float before = std::exchange(time_, time_ + seconds);
    for (std::size_t i = 0; i < timeline->tracks.size(); ++i) {
        const auto& [name, clip, start] = timeline->tracks[i];
        // Compares the time before this step, so a clip that ends within the step is still posed
        // once past its end.
        if (!clip || before > start + clip->length()) continue;
        playing_ = playing_ || time_ < start + clip->length();
        if (time_ >= start && targets_[i]) clip->pose(targets_[i]->transform(), time_ - start);
    }
}

}  // namespace Engine
