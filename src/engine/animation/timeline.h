/// Plays several clips against one clock, each on the object that has been bound to its track.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"

namespace Engine {

class Timeline final : public Asset {
public:
    struct Track {
        std::string name;
        AssetRef<AnimationClip> clip;
        float start = 0.0f;  // seconds

        static void Describe(Fields<Track>& fields);
    };

    std::vector<Track> tracks;

    static void Describe(Fields<Timeline>& fields);
};

class TimelineDirector final : public ClipPlayer {
public:
    AssetRef<Timeline> timeline;

    void bind(std::size_t trackIndex, SceneObject* target);

    /// From the beginning to the end of the last clip.
    void play();
    bool isPlaying() const { return playing_; }

    static void Describe(Fields<TimelineDirector>& fields);

private:
    void OnAnimate(float seconds) override;

    std::map<std::size_t, Ref<SceneObject>> targets_;
    float time_ = 0.0f;
    bool playing_ = false;
};

}  // namespace Engine
