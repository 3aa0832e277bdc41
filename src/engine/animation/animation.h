/// Plays one of its clips at a time, by name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"

namespace Engine {

/// A name that none of the clips has is an error.
class Animation final : public ClipPlayer {
public:
    std::vector<AssetRef<AnimationClip>> clips;
    std::string playOnEnable;

    /// From its beginning; at a negative speed, from its end.
    void play(std::string_view name);
    void stop() { playing_ = nullptr; }
    bool isPlaying() const { return playing_ != nullptr; }

    AnimationClip& clip(std::string_view name) const;
    void setSpeed(std::string_view name, float speed);

    void OnEnable() override;
    static void Describe(Fields<Animation>& fields);

private:
    void OnAnimate(float seconds) override;
    float speedOf(const AnimationClip& clip) const;

    std::map<std::string, float> speeds_;
    Ref<AnimationClip> playing_;
    float time_ = 0.0f;
};

}  // namespace Engine
