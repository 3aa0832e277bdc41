/*
 * Picks a clip by the door's side and the wanted state, and plays it only when that state changes.
 * The side is fixed at creation from the object's name, so a later renaming has no effect.
 */
#include "ui/effects/door.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"

namespace Tarvik {

void Door::OnCreate() {
    anim = sceneObject().findComponent<Animation>();
    direction = sceneObject().name() == "door_l" ? DoorWay::Left : DoorWay::Right;
}

void Door::SetAnimName(std::string AnimName1, std::string AnimName2, std::string AnimName3, std::string AnimName4) {
    mAnimName = {Clips{std::move(AnimName1), std::move(AnimName2)}, Clips{std::move(AnimName3), std::move(AnimName4)}};
}

void Door::OpenDoor(bool bOpen) {
    if (bOpen == mOpen || !anim) return;
    // The state changes only after this succeeds, so a failed call can be repeated.
    anim->play(GetDoorAnimationName(bOpen));
    mOpen = bOpen;
}

const std::string& Door::GetDoorAnimationName(bool state) const {
    if (!mAnimName) throw Error("Door \"{}\" has no clip names; call SetAnimName first", sceneObject().path());
    // Side first, then state: closing the right door reads [1][1], the fourth name given.
    return (*mAnimName)[direction == DoorWay::Left ? 0 : 1][state ? 0 : 1];
}

}  // namespace Tarvik
