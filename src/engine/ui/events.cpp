/*
 * Once a frame, dispatch updates the selected object, then the touches, then the mouse. Each
 * Pointer finds the object it hits, reports the hover changes and turns presses, movement and
 * releases into handler calls. The receivers are looked up through the parents at the press and
 * kept until it ends, so a drag stays with its object wherever the pointer goes. One Dispatcher
 * holds the pointers and the selection between frames.
 */
#include "engine/ui/events.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

template <class Handler>
bool handles(const SceneObject& object) {
    // Inactive handlers do not count, so the search in receiverFor passes on to the parent of an
    // object that has no others.
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return component->isActive() && dynamic_cast<Handler*>(component.get());
    });
}

template <class Handler>
SceneObject* receiverFor(const SceneObject* hit) {
    for (const Transform* at = hit ? &hit->transform() : nullptr; at; at = at->parent())
        if (handles<Handler>(at->sceneObject())) return &at->sceneObject();
    return nullptr;
}

// The object is taken by value, so a handler that changes the caller's field does not redirect
// this call.
template <class Handler>
void send(Ref<SceneObject> object, void (Handler::*notify)(const PointerEvent&), const PointerEvent& event = {}) {
    if (!object) return;
    // Loops over a copy, since a handler may add or remove components. Activity is tested just
    // before each call, so one handler can silence a later one by disabling it.
    for (const auto& component : std::vector(object->components()))
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->isActive())
            Log::guarded([&] { (handler->*notify)(event); });
}

/// One finger, or the mouse.
class Pointer {
public:
    void moveTo(Vector2 position) {
        event_.position = position;
        hit_ = EventSystem::objectAt(position);
        hover();
        if (isDown_) drag();
    }

    void press(std::int32_t id) {
        isDown_ = true;
        event_.pointerId = id;
        // The first drag event covers the whole way from the press. Pressed at x 100, a move to
        // 106 is under the threshold and sends nothing; a move to 112 starts the drag with a delta
        // of 12.
        event_.pressPosition = draggedTo_ = event_.position;
        const Canvas* canvas = hit_ ? Canvas::above(hit_->transform()) : nullptr;
        event_.pressCamera = canvas ? canvas->viewCamera() : nullptr;

        // The three may be different objects, such as a button for the click and a parent of it
        // for the drag.
        pressed_ = receiverFor<PressHandler>(hit_.get());
        clicked_ = receiverFor<ClickHandler>(hit_.get());
        dragged_ = receiverFor<DragHandler>(hit_.get());
        EventSystem::select(receiverFor<SelectHandler>(hit_.get()));
        send(pressed_, &PressHandler::OnPointerDown, event_);
    }

    void release() {
        // Compares receivers and not hits, so a release over another child of the same clickable
        // object still clicks.
        if (clicked_ != receiverFor<ClickHandler>(hit_.get())) clicked_ = nullptr;
        endPress();
    }

    /// Ends a press without a click.
    void cancel() {
        clicked_ = nullptr;
        endPress();
    }

    void leave() {
        hit_ = nullptr;
        hover();
    }

    void scroll(Vector2 notches) {
        PointerEvent event = event_;
        event.scrollDelta = notches;
        send(receiverFor<ScrollHandler>(hit_.get()), &ScrollHandler::OnScroll, event);
    }

private:
    void hover() {
        // Nothing to tell while the same object is hit, or still none.
        if (hovered_.empty() ? !hit_ : hit_ && hovered_.front() == hit_) return;
        std::vector<Ref<SceneObject>> under;
        for (const Transform* at = hit_ ? &hit_->transform() : nullptr; at; at = at->parent())
            under.emplace_back(at->sceneObject());

        // The new list is in place before any handler runs. Exits go first, and objects in both
        // lists hear nothing: from one child to its sibling, the first exits, the second enters,
        // and their parent is left alone.
        const auto before = std::exchange(hovered_, under);
        for (const auto& object : before)
            if (std::ranges::count(under, object) == 0) send(object, &HoverHandler::OnPointerExit, event_);
        for (const auto& object : under)
            if (std::ranges::count(before, object) == 0) send(object, &HoverHandler::OnPointerEnter, event_);
    }

    void drag() {
        if (!dragged_ || event_.position == draggedTo_) return;
        if (!isDragging_ && distance(event_.position, event_.pressPosition) < EventSystem::kDragThreshold) return;

        event_.delta = event_.position - std::exchange(draggedTo_, event_.position);
        if (!std::exchange(isDragging_, true)) {
            // A drag by the clickable object itself keeps the click; a drag by another object
            // takes it away.
            if (clicked_ != dragged_) clicked_ = nullptr;
            // Emptying pressed_ here keeps endPress from sending a second OnPointerUp.
            if (pressed_ != dragged_) send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
            send(dragged_, &DragHandler::OnBeginDrag, event_);
        }
        send(dragged_, &DragHandler::OnDrag, event_);
        // Later events, such as the release, must not repeat this movement.
        event_.delta = {0.0f, 0.0f};
    }

    void endPress() {
        isDown_ = false;
        // The order is up, click, end of drag. Each field is emptied before its handlers run, so
        // ending an already ended press sends nothing.
        send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
        send(std::exchange(clicked_, nullptr), &ClickHandler::OnPointerClick, event_);
        if (std::exchange(isDragging_, false)) send(dragged_, &DragHandler::OnEndDrag, event_);
    }

    PointerEvent event_;
    Vector2 draggedTo_{0.0f, 0.0f};
    Ref<SceneObject> hit_;
    std::vector<Ref<SceneObject>> hovered_;  // from the object that is hit upward
    Ref<SceneObject> pressed_;
    Ref<SceneObject> clicked_;
    Ref<SceneObject> dragged_;
    bool isDown_ = false;
    bool isDragging_ = false;
};

struct Dispatcher {
    Pointer mouse;
    std::map<std::int32_t, Pointer> touches;
    Vector2 lastMousePosition{0.0f, 0.0f};
    bool mouseIsInUse = false;  // the mouse position follows touches too, and must not hover where one ended
    Ref<SceneObject> selected;
    bool started = false;
};

Dispatcher& dispatcher() {
    static Dispatcher instance;
    return instance;
}

void follow(Pointer& pointer, const Finger& finger) {
    // A finger that begins may reuse an index whose last press never ended. The move must come
    // before the press, which reads the position and the hit object from it.
    if (finger.phase == FingerPhase::Began) pointer.cancel();
    pointer.moveTo(finger.position);
    if (finger.phase == FingerPhase::Began) pointer.press(finger.index);
    if (finger.phase == FingerPhase::Ended) pointer.release();
}

void dispatchTouches(Dispatcher& state) {
    const auto touches = Input::touches();
    for (const Finger& finger : touches) follow(state.touches[finger.index], finger);

    // A finger may also have ended unseen, while the application was paused.
    for (auto entry = state.touches.begin(); entry != state.touches.end();) {
        const auto finger = std::ranges::find(touches, entry->first, &Finger::index);
        if (finger != touches.end() && finger->phase != FingerPhase::Ended) {
            ++entry;
            continue;
        }
        // After an ordinary end, follow has already released, so this cancel sends nothing and
        // only the hover exits remain. For a finger that vanished, it ends the press without a
        // click.
        entry->second.cancel();
        entry->second.leave();
        entry = state.touches.erase(entry);
    }
}

void dispatchMouse(Dispatcher& state) {
    const auto fingers = Input::fingers();
    const auto held = std::ranges::find(fingers, true, &Finger::isMouse);
    const bool moved = std::exchange(state.lastMousePosition, Input::mousePosition()) != Input::mousePosition();
    const bool turned = Input::wheel() != Vector2(0.0f);
    // A held mouse button always counts. Otherwise any touch ends the use, and only movement or
    // the wheel brings it back once the touches are gone.
    state.mouseIsInUse = held != fingers.end() || (Input::touches().empty() && (state.mouseIsInUse || moved || turned));

    if (held != fingers.end()) {
        follow(state.mouse, *held);
    } else {
        // Does nothing after a normal release; it ends a press whose release was not seen.
        state.mouse.cancel();
        state.mouseIsInUse ? state.mouse.moveTo(Input::mousePosition()) : state.mouse.leave();
    }
    if (turned) state.mouse.scroll(Input::wheel());
}

void dispatch() {
    Dispatcher& state = dispatcher();
    // An inactive object loses the selection without an OnDeselect.
    if (state.selected && !state.selected->isActive()) state.selected = nullptr;
    send(state.selected, &SelectHandler::OnUpdateSelected);
    dispatchTouches(state);
    dispatchMouse(state);
}

}  // namespace

SceneObject* EventSystem::objectAt(Vector2 screenPoint) {
    // The first canvas with a hit wins; one without an enabled raycaster lets the point through to
    // those behind.
    for (Canvas* canvas : Canvas::frontToBack()) {
        const auto* raycaster = canvas->sceneObject().findComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->isEnabled()) continue;
        if (const Graphic* graphic = canvas->graphicAt(screenPoint)) return &graphic->sceneObject();
    }
    return nullptr;
}

SceneObject* EventSystem::selected() {
    return dispatcher().selected.get();
}

void EventSystem::select(SceneObject* object) {
    if (selected() == object) return;
    const Ref<SceneObject> chosen = object;
    // The selection changes before OnDeselect is sent, so handlers that ask already see the new
    // object.
    send(std::exchange(dispatcher().selected, chosen), &SelectHandler::OnDeselect);
    // Losing the selection may have made a handler choose yet another object.
    if (dispatcher().selected == chosen) send(chosen, &SelectHandler::OnSelect);
}

void EventSystem::start() {
    static bool forgetting = false;
    // The fresh Dispatcher also has started back at false, the flag that World::join is given
    // below.
    World::atShutdown(forgetting, [] { dispatcher() = Dispatcher{}; });
    World::join(Phase::Messages, dispatcher().started, dispatch);
}

}  // namespace Engine
