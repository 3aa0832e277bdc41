/// What the event system tells components. A component takes a family of events by deriving from its handler.
/// An event goes to the nearest object, from the graphic under the pointer upward, that has an active handler for it,
/// and there to every such handler in the order of the components.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace Engine {

class Camera;
class SceneObject;

/// Points are screen pixels from the bottom-left corner.
struct PointerEvent {
    Vector2 position{0.0f, 0.0f};
    Vector2 delta{0.0f, 0.0f};  // in a drag, since the drag's last event
    Vector2 pressPosition{0.0f, 0.0f};
    Vector2 scrollDelta{0.0f, 0.0f};  // wheel notches; y is positive away from the user
    std::int32_t pointerId = 0;       // the finger's index
    Ref<Camera> pressCamera;          // of the canvas that was pressed; null for an overlay
};

/// Heard by the object under the pointer and by all above it.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

/// The object that heard the press hears its end: the release, or the start of a drag of another object.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// A press and its release on the same object, with no drag of another object in between.
class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

/// A press selects its object, and ends the selection of any other. These three are handed an empty event.
class SelectHandler {
public:
    virtual void OnSelect(const PointerEvent& /*event*/) {}
    virtual void OnDeselect(const PointerEvent& /*event*/) {}
    /// Every frame while selected.
    virtual void OnUpdateSelected(const PointerEvent& /*event*/) {}

protected:
    ~SelectHandler() = default;
};

/// Turns input into these events at the start of every frame, once there is a canvas.
namespace EventSystem {

/// A press has to move this many pixels to become a drag.
inline constexpr float kDragThreshold = 10.0f;

/// The object of the topmost graphic that takes a press at a screen point, or null.
SceneObject* objectAt(Vector2 screenPoint);

SceneObject* selected();
/// Null ends the selection.
void select(SceneObject* object);

/// Canvases call it; only the first call does anything.
void start();

}  // namespace EventSystem
}  // namespace Engine
