/*
 * Samples keyed tracks onto a hierarchy of transforms. `OnLoaded` checks the order of the keys,
 * which the binary search in `valueAt` needs, and finds the length by which `pose` wraps a looping
 * clip.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/error.h"
#include "engine/scene/fields.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

using Key = AnimationClip::Key;

// `keys` must not be empty. Times outside the keys hold the first or last value. Between keys at 1
// and 3, time 2 gives 0.5, bent by the later key's ease.
Vector3 valueAt(const std::vector<Key>& keys, float time) {
    // The next key is strictly later, so keys with equal times cause no division by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return glm::mix(previous.value, next->value,
                    eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace

void AnimationClip::Key::Describe(Fields<Key>& fields) {
    fields.add("time", &Key::time).add("value", &Key::value).add("ease", &Key::ease);
}

void AnimationClip::Track::Describe(Fields<Track>& fields) {
    fields.add("path", &Track::path)
        .add("position", &Track::position)
        .add("rotation", &Track::rotation)
        .add("scale", &Track::scale);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.add("name", &AnimationClip::name, &AnimationClip::setName)
        .add("tracks", &AnimationClip::tracks)
        .add("loop", &AnimationClip::loop);
}

void AnimationClip::OnLoaded() {
    for (const Track& track : tracks) {
        for (const auto* keys : {&track.position, &track.rotation, &track.scale}) {
            if (!std::ranges::is_sorted(*keys, {}, &Key::time))
                throw Error("the keys of the track \"{}\" are not in the order of time", track.path);
            if (!keys->empty()) length_ = std::max(length_, keys->back().time);
        }
    }
}

void AnimationClip::pose(Transform& root, float time) const {
    // With a length of 2, time 5 becomes 1 and -0.5 becomes 1.5, so reversed play wraps too.
    if (loop && length_ > 0.0f) time -= length_ * std::floor(time / length_);
    for (const Track& track : tracks) {
        Transform* target = track.path.empty() ? &root : root.find(track.path);
        if (!target) continue;
        if (!track.position.empty()) target->setLocalPosition(valueAt(track.position, time));
        // Angles are blended as plain numbers: from 350 to 10 the turn goes back through 180.
        if (!track.rotation.empty()) target->setLocalEulerAngles(valueAt(track.rotation, time));
        if (!track.scale.empty()) target->setLocalScale(valueAt(track.scale, time));
    }
}

}  // namespace Engine
