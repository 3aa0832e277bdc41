/*
 * Describes the input types and queries to Lua under the names scripts use. Fields are bound
 * read-only, so a script can look at a finger or gesture but not assign to its fields. The
 * functions lead straight to Input's state, while finger lists are copied first. Posting events,
 * the wheel, keystrokes and text entry are not bound here.
 */
#include "engine/input/bindings.h"

#include <vector>

#include "engine/input/gestures.h"
#include "engine/lua/binder.h"

namespace Engine {
namespace {

void bindGestures(LuaState& lua) {
    lua.bindEnum<GesturePhase>("Engine.GesturePhase", {{"None", GesturePhase::None},
                                                       {"Started", GesturePhase::Started},
                                                       {"Updated", GesturePhase::Updated},
                                                       {"Ended", GesturePhase::Ended}});
    // totalMove is a method in C++ but reads like a field in a script. It is worked out from
    // position and startPosition, so it agrees with both.
    lua.bindClass<DragGesture>("Engine.DragGesture")
        .readOnlyField("phase", &DragGesture::phase)
        .readOnlyField("fingers", &DragGesture::fingers)
        .readOnlyField("position", &DragGesture::position)
        .readOnlyField("startPosition", &DragGesture::startPosition)
        .readOnlyField("deltaMove", &DragGesture::deltaMove)
        .property("totalMove", &DragGesture::totalMove);
    // gap is the current distance and delta its change since the last report: a gap that goes from
    // 109 to 112 arrives as gap 112, delta 3.
    lua.bindClass<PinchGesture>("Engine.PinchGesture")
        .readOnlyField("phase", &PinchGesture::phase)
        .readOnlyField("fingers", &PinchGesture::fingers)
        .readOnlyField("position", &PinchGesture::position)
        .readOnlyField("gap", &PinchGesture::gap)
        .readOnlyField("delta", &PinchGesture::delta);
    lua.bindValue<FingerEvent>("Engine.FingerEvent")
        .readOnlyField("finger", &FingerEvent::finger)
        .readOnlyField("position", &FingerEvent::position);
}

// Input's spans point into vectors that are cleared and refilled every frame. The copy lets a
// script keep a list beyond the frame it was read in.
std::vector<Finger> toList(std::span<const Finger> fingers) {
    return {fingers.begin(), fingers.end()};
}

}  // namespace

void bindInput(LuaState& lua) {
    // Other keys, such as Q, still arrive in Input as Key values but get no name here. A new name
    // needs an entry in this list, and its spelling becomes part of what scripts depend on.
    lua.bindEnum<Key>("Engine.Key", {{"Backspace", Key::Backspace},
                                     {"Tab", Key::Tab},
                                     {"Return", Key::Return},
                                     {"Escape", Key::Escape},
                                     {"Space", Key::Space},
                                     {"A", Key::A},
                                     {"D", Key::D},
                                     {"S", Key::S},
                                     {"W", Key::W},
                                     {"Delete", Key::Delete},
                                     {"Up", Key::Up},
                                     {"Down", Key::Down},
                                     {"Right", Key::Right},
                                     {"Left", Key::Left},
                                     {"Home", Key::Home},
                                     {"End", Key::End}});
    // A finger shows one phase per frame, and Ended is visible for one frame before the finger
    // leaves the lists.
    lua.bindEnum<FingerPhase>("Engine.FingerPhase", {{"Began", FingerPhase::Began},
                                                     {"Moved", FingerPhase::Moved},
                                                     {"Stationary", FingerPhase::Stationary},
                                                     {"Ended", FingerPhase::Ended}});
    // index is reused once a finger is gone, so it identifies a finger only while that finger is
    // down.
    lua.bindValue<Finger>("Engine.Finger")
        .readOnlyField("index", &Finger::index)
        .readOnlyField("phase", &Finger::phase)
        .readOnlyField("position", &Finger::position)
        .readOnlyField("delta", &Finger::delta)
        .readOnlyField("startPosition", &Finger::startPosition)
        .readOnlyField("isMouse", &Finger::isMouse);
    // fingers and touches build a new list through toList(), so a loop does better to read them
    // once. The mouse appears in fingers but not in touches. axis throws for a name other than
    // "Horizontal" or "Vertical".
    lua.bindTable("Engine.Input")
        .staticProperty("fingers", [] { return toList(Input::fingers()); })
        .staticProperty("touches", [] { return toList(Input::touches()); })
        .staticProperty("mousePosition", &Input::mousePosition)
        .function("isKeyHeld", &Input::isKeyHeld)
        .function("wasKeyPressed", &Input::wasKeyPressed)
        .function("wasKeyReleased", &Input::wasKeyReleased)
        .function("axis", &Input::axis);
    bindGestures(lua);
}

}  // namespace Engine
