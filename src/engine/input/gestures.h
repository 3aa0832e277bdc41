/// Recognizers that turn fingers into gestures and tell the listeners on their own object.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Engine {

enum class GesturePhase : std::int32_t { None = 0, Started = 1, Updated = 2, Ended = 3 };

struct DragGesture {
    GesturePhase phase = GesturePhase::None;
    std::vector<Finger> fingers;
    Vector2 position{0, 0};
    Vector2 startPosition{0, 0};
    Vector2 deltaMove{0, 0};  // since the last report; the deltas of a drag add up to `totalMove`

    Vector2 totalMove() const { return position - startPosition; }
};

struct PinchGesture {
    GesturePhase phase = GesturePhase::None;
    std::vector<Finger> fingers;
    Vector2 position{0, 0};  // midway between the fingers
    float gap = 0;           // pixels between the fingers
    float delta = 0;         // how much the gap has grown since the last report
};

struct FingerEvent {
    Finger finger;
    Vector2 position{0, 0};
};

/// A component that also derives from this hears the recognizers on its object.
class GestureListener {
public:
    virtual void OnDrag(const DragGesture&) {}
    virtual void OnPinch(const PinchGesture&) {}
    virtual void OnFingerDown(const FingerEvent&) {}
    virtual void OnFingerUp(const FingerEvent&) {}

protected:
    ~GestureListener() = default;
};

/// Each finger that leaves the spot where it came down is a drag of its own.
class DragRecognizer final : public Component {
public:
    void OnFrame() override;

private:
    void follow(const Finger& finger);

    std::vector<std::int32_t> dragging_;  // finger indices
};

/// Follows the two oldest fingers once the gap between them changes.
class PinchRecognizer final : public Component {
public:
    void OnFrame() override;

private:
    void report(GesturePhase phase, float gap);

    std::optional<PinchGesture> pinch_;  // in phase None while two fingers rest
};

class FingerDownDetector final : public Component {
public:
    void OnFrame() override;
};

class FingerUpDetector final : public Component {
public:
    void OnFrame() override;
};

}  // namespace Engine
