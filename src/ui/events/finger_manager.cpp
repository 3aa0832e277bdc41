/*
 * Passes recognized gestures on to the callbacks of LuaGame, filtering pinches and drags by the
 * state kept between events. LuaInitialize adds the recognizers that the gestures come from.
 */
#include "ui/events/finger_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events.h"
#include "framework/util/lua_game.h"

namespace Tarvik {

void FingerManager::LuaInitialize() {
    sceneObject().findOrAddComponent<DragRecognizer>();
    sceneObject().findOrAddComponent<FingerUpDetector>();
    sceneObject().findOrAddComponent<FingerDownDetector>();
    sceneObject().findOrAddComponent<PinchRecognizer>();
}

bool FingerManager::IsOverUI() {
    if (Input::touches().empty()) return EventSystem::objectAt(Input::mousePosition()) != nullptr;
    // Each finger is reduced to its position, and a non-null object there counts as a hit.
    return std::ranges::any_of(Input::touches(), EventSystem::objectAt, &Finger::position);
}

void FingerManager::OnPinch(const PinchGesture& gesture) {
    if (gesture.phase == GesturePhase::Started) {
        Pinching = true;
        LuaGame::notify(&LuaGame::OnPinchStart, gesture);
    } else if (gesture.phase == GesturePhase::Updated) {
        // Updates and ends are reported only after a start, and the exchange below clears the flag
        // so that one pinch ends once.
        if (Pinching) LuaGame::notify(&LuaGame::OnPinchUpdate, gesture);
    } else if (std::exchange(Pinching, false)) {
        LuaGame::notify(&LuaGame::OnPinchEnd, gesture);
    }
}

void FingerManager::OnDrag(const DragGesture& gesture) {
    const std::int32_t finger = elementAt(gesture.fingers, 0, "finger of a drag").index;
    if (gesture.phase == GesturePhase::Started) {
        dragFingerIndex = finger;
        return LuaGame::notify(&LuaGame::OnDragStart, gesture);
    }
    // If finger 0 is dragging and finger 1 starts, the index becomes 1, and later updates and the
    // end of finger 0's drag are dropped.
    if (finger != dragFingerIndex) return;
    if (gesture.phase == GesturePhase::Updated) return LuaGame::notify(&LuaGame::OnDragUpdate, gesture);

    dragFingerIndex = kNoFinger;
    LuaGame::notify(&LuaGame::OnDragEnd, gesture);
}

void FingerManager::OnFingerUp(const FingerEvent& event) {
    LuaGame::notify(&LuaGame::OnFingerUp, event);
}

void FingerManager::OnFingerDown(const FingerEvent& event) {
    LuaGame::notify(&LuaGame::OnFingerDown, event);
}

}  // namespace Tarvik
