/// Key frames that move an object and its descendants.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/math.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {

class AnimationClip final : public Asset {
public:
    struct Key {
        float time = 0.0f;
        Vector3 value;
        Ease ease = Ease::Linear;  // of the way here from the key before

        static void Describe(Fields<Key>& fields);
    };

    struct Track {
        std::string path;  // empty for the animated object itself
        std::vector<Key> position;
        std::vector<Key> rotation;  // Euler degrees, so that a key may ask for several turns
        std::vector<Key> scale;

        static void Describe(Fields<Track>& fields);
    };

    std::vector<Track> tracks;
    bool loop = false;

    /// The time of the last key.
    float length() const { return length_; }

    /// Puts the local placements as they are at `time`. A track whose object is missing is skipped.
    void pose(Transform& root, float time) const;

    void OnLoaded() override;
    static void Describe(Fields<AnimationClip>& fields);

private:
    float length_ = 0.0f;
};

}  // namespace Engine
