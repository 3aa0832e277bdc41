/*
 * Registers the animation classes under the names that content uses, and a JSON file extension for
 * each of the three assets.
 */
#include "engine/animation/types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/assets/asset_formats.h"
#include "engine/scene/fields.h"

namespace Engine {

void registerAnimationTypes() {
    Types::add<AnimationClip, Asset>("AnimationClip");
    Types::add<AnimatorController, Asset>("AnimatorController");
    Types::add<Timeline, Asset>("Timeline");
    Types::add<Animation, Component>("Animation");
    Types::add<Animator, Component>("Animator");
    Types::add<TimelineDirector, Component>("TimelineDirector");

    // Comes after the types, because addJson asks `Types::of` for the class at once and keeps a
    // pointer to the result.
    AssetFormats::addJson<AnimationClip>(".anim");
    AssetFormats::addJson<AnimatorController>(".controller");
    AssetFormats::addJson<Timeline>(".timeline");
}

}  // namespace Engine
