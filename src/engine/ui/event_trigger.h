#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace Engine {

/// The base of a component that takes every event of its object, so that none goes on to the objects above.
class EventTrigger : public Component,
                     public HoverHandler,
                     public PressHandler,
                     public ClickHandler,
                     public DragHandler,
                     public ScrollHandler,
                     public SelectHandler {
public:
    void OnPointerClick(const PointerEvent& /*event*/) override {}
    void OnDrag(const PointerEvent& /*event*/) override {}
    void OnScroll(const PointerEvent& /*event*/) override {}
};

}  // namespace Engine
