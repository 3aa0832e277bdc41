/*
 * Each frame the recognizers read Input's finger list, compare it with what they remember, and
 * call the listeners on their own object. Drags are tracked per finger by index, a pinch by its
 * first two fingers. Both stay silent until a threshold is passed, then report Started, Updated
 * and Ended.
 */
#include "engine/input/gestures.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Pixels. A resting finger trembles by less.
constexpr float kDragThreshold = 8;
constexpr float kPinchThreshold = 8;

/// A listener that fails does not leave the recognizer half way through a gesture.
template <class Gesture>
void tell(const Component& recognizer, void (GestureListener::*callback)(const Gesture&), const Gesture& gesture) {
    // Listeners are found by casting across from Component, as GestureListener is not one itself.
    // Each call is guarded separately, so one failure does not keep the rest from hearing.
    for (Component* component : recognizer.sceneObject().findComponents<Component>())
        if (auto* listener = dynamic_cast<GestureListener*>(component); listener && component->isActive())
            Log::guarded([&] { (listener->*callback)(gesture); });
}

void tellFingers(const Component& detector, FingerPhase phase, void (GestureListener::*callback)(const FingerEvent&)) {
    for (const Finger& finger : Input::fingers())
        if (finger.phase == phase) tell(detector, callback, {finger, finger.position});
}

}  // namespace

void DragRecognizer::OnFrame() {
    for (const Finger& finger : Input::fingers()) follow(finger);
}

void DragRecognizer::follow(const Finger& finger) {
    const auto report = [&](GesturePhase phase, Vector2 deltaMove) {
        tell(*this, &GestureListener::OnDrag, {phase, {finger}, finger.position, finger.startPosition, deltaMove});
    };

    // Indices are reused, so a new finger must not inherit a drag whose end was missed.
    if (finger.phase == FingerPhase::Began) std::erase(dragging_, finger.index);
    Vector2 unreported = finger.delta;
    if (std::ranges::count(dragging_, finger.index) == 0) {
        // Exactly 8 pixels is still rest. A finger at 5 and then 12 pixels reports nothing, then
        // Started with a move of 12.
        if (distance(finger.position, finger.startPosition) <= kDragThreshold) return;
        dragging_.push_back(finger.index);
        report(GesturePhase::Started, finger.position - finger.startPosition);
        // Started already covered the whole way, so an end in the same frame adds nothing.
        unreported = {0, 0};
    } else if (finger.phase == FingerPhase::Moved) {
        report(GesturePhase::Updated, unreported);
    }

    if (finger.phase == FingerPhase::Ended) {
        // A lift reports its last delta here instead of as Updated, which keeps the sum equal to
        // totalMove().
        std::erase(dragging_, finger.index);
        report(GesturePhase::Ended, unreported);
    }
}

void PinchRecognizer::OnFrame() {
    const auto fingers = Input::fingers();
    const auto lifted = [](const Finger& finger) { return finger.phase == FingerPhase::Ended; };
    if (fingers.size() < 2 || lifted(fingers[0]) || lifted(fingers[1])) {
        // The last known gap is passed, so the final delta is 0.
        if (pinch_ && pinch_->phase != GesturePhase::None) report(GesturePhase::Ended, pinch_->gap);
        pinch_.reset();
        return;
    }

    const float gap = distance(fingers[0].position, fingers[1].position);
    // The resting gap stays the baseline until the pinch starts, so slow changes add up: from 100,
    // a gap of 105 is silent and 109 starts with delta 9.
    if (!pinch_) pinch_ = PinchGesture{.gap = gap};
    pinch_->fingers = {fingers[0], fingers[1]};
    pinch_->position = (fingers[0].position + fingers[1].position) / 2.0f;

    if (pinch_->phase != GesturePhase::None) {
        if (gap != pinch_->gap) report(GesturePhase::Updated, gap);
    } else if (std::abs(gap - pinch_->gap) > kPinchThreshold) {
        report(GesturePhase::Started, gap);
    }
}

void PinchRecognizer::report(GesturePhase phase, float gap) {
    pinch_->phase = phase;
    // Must come before gap is overwritten, as it needs the previous one.
    pinch_->delta = gap - pinch_->gap;
    pinch_->gap = gap;
    tell(*this, &GestureListener::OnPinch, *pinch_);
}

void FingerDownDetector::OnFrame() {
    tellFingers(*this, FingerPhase::Began, &GestureListener::OnFingerDown);
}

void FingerUpDetector::OnFrame() {
    tellFingers(*this, FingerPhase::Ended, &GestureListener::OnFingerUp);
}

}  // namespace Engine
