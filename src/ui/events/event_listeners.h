/// Components that hand the UI's events of their object to callbacks. Every callback gets the listener's own object.
#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_trigger.h"
#include "framework/prelude.h"
#include "ui/events/multicast.h"

namespace Tarvik {

/// Gives a listener its `Get`: the one on an object, added when there is none.
template <class Listener>
struct AttachedOnDemand {
    static Listener& Get(SceneObject& go) { return go.findOrAddComponent<Listener>(); }
    static Listener& Get(Transform& transform) { return Get(transform.sceneObject()); }
};

class EventTriggerListener final : public EventTrigger, public AttachedOnDemand<EventTriggerListener> {
public:
    using VoidDelegate = Multicast<SceneObject&>;
    using VectorDelegate = Multicast<SceneObject&, Vector2>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    VoidDelegate onBeginDrag;
    VectorDelegate onDrag;
    VectorDelegate onScroll;
    VoidDelegate onEndDrag;

    void OnPointerEnter(const PointerEvent&) override { onEnter(sceneObject()); }
    void OnPointerExit(const PointerEvent&) override { onExit(sceneObject()); }
    void OnDrag(const PointerEvent& event) override { onDrag(sceneObject(), event.delta); }
    void OnPointerDown(const PointerEvent&) override { onDown(sceneObject()); }
    void OnPointerUp(const PointerEvent&) override { onUp(sceneObject()); }
    void OnPointerClick(const PointerEvent&) override { onClick(sceneObject()); }
    void OnSelect(const PointerEvent&) override { onSelect(sceneObject()); }
    void OnScroll(const PointerEvent& event) override { onScroll(sceneObject(), event.scrollDelta); }
    void OnUpdateSelected(const PointerEvent&) override { onUpdateSelect(sceneObject()); }
    void OnBeginDrag(const PointerEvent&) override { onBeginDrag(sceneObject()); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag(sceneObject()); }
};

/// Takes clicks only, so a drag that starts on its object still scrolls the list around it.
class EventToggleListener final : public Component, public ClickHandler, public AttachedOnDemand<EventToggleListener> {
public:
    using VoidDelegate = Multicast<SceneObject&>;

    VoidDelegate onClick;

    void OnPointerClick(const PointerEvent&) override { onClick(sceneObject()); }
};

/// Tells the clicks on the links of its object's `LinkLabel` apart by their ids.
class EventSuperLinkListener final : public EventTrigger, public AttachedOnDemand<EventSuperLinkListener> {
public:
    using VoidDelegate = Multicast<SceneObject&>;

    /// Takes the place of an earlier callback for the same id.
    void AddSuperlinkClick(const std::string& linkId, VoidDelegate callback);

    void OnPointerClick(const PointerEvent& event) override;

private:
    std::map<std::string, VoidDelegate> funcList;
};

}  // namespace Tarvik
