/*
 * Collects posted events in a queue and applies them once per frame, so that every query gives the
 * same answer throughout the frame. advance() polls the device, clears what lasted one frame,
 * applies the queue, then publishes the fingers and eases the axes. An event that would hide a
 * finger's phase from the game stays in the queue for the next frame. All of it lives in one
 * State, which shutdown replaces.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace Engine::Input {
namespace {

constexpr float kAxisSpeed = 3;  // units per second, both towards a held key and back to rest

class Pointers {
public:
    // Ended contacts outlive their frame until here, so the game has seen the lift before they go.
    // Erasing keeps the order, and the oldest finger stays first.
    void beginFrame() {
        std::erase_if(contacts_, [](const Contact& contact) { return contact.finger.phase == FingerPhase::Ended; });
        for (Contact& contact : contacts_) {
            contact.finger.phase = FingerPhase::Stationary;
            contact.finger.delta = {0, 0};
        }
    }

    /// False when the event has to wait for the next frame. `touchId` is absent for the mouse.
    bool apply(std::optional<std::int64_t> touchId, PointerAction action, Vector2 position) {
        // The mouse is the contact without an id. A move that matches no contact, such as a
        // hovering mouse, creates no finger but still sets mousePosition.
        const auto contact = std::ranges::find(contacts_, touchId, &Contact::touchId);
        if (contact != contacts_.end()) {
            if (!move(contact->finger, action, position)) return false;
        } else if (action == PointerAction::Down) {
            contacts_.push_back({touchId, {freeIndex(), FingerPhase::Began, position, {0, 0}, position, !touchId}});
        }
        if (!touchId) mousePosition = position;
        return true;
    }

    void publish() {
        // Spans handed out in the last frame are no longer valid after this.
        fingers.clear();
        touches.clear();
        for (const Contact& contact : contacts_) {
            fingers.push_back(contact.finger);
            if (contact.touchId) touches.push_back(contact.finger);
        }
        // The oldest touch stands in for the mouse, also over a real mouse position from the same
        // frame.
        if (!touches.empty()) mousePosition = touches.front().position;
    }

    std::vector<Finger> fingers;
    std::vector<Finger> touches;
    Vector2 mousePosition{0, 0};

private:
    struct Contact {
        std::optional<std::int64_t> touchId;
        Finger finger;
    };

    static bool move(Finger& finger, PointerAction action, Vector2 position) {
        // One phase per finger and frame. Down, Move and Up queued together take three frames:
        // Began, Moved, Ended.
        if (finger.phase == FingerPhase::Began || finger.phase == FingerPhase::Ended) return false;
        if (action == PointerAction::Up && finger.phase == FingerPhase::Moved) return false;

        if (action == PointerAction::Up)
            finger.phase = FingerPhase::Ended;
        else if (position != finger.position)
            finger.phase = FingerPhase::Moved;
        // Several moves in one frame merge: their deltas add up while the phase stays Moved. A
        // lift may bring a last move as well.
        finger.delta += position - finger.position;
        finger.position = position;
        return true;
    }

    std::int32_t freeIndex() const {
        std::int32_t index = 0;
        // The lowest free index: with 0 and 2 taken, the next finger gets 1.
        while (std::ranges::any_of(contacts_, [&](const Contact& other) { return other.finger.index == index; }))
            ++index;
        return index;
    }

    std::vector<Contact> contacts_;
};

struct State {
    std::deque<InputEvent> queue;
    Pointers pointers;
    Vector2 wheel{0, 0};
    // held lasts until the key is released; the other two are emptied every frame.
    std::set<Key> held, pressed, released;
    std::vector<Keystroke> keystrokes;
    float horizontal = 0;
    float vertical = 0;
    bool textEntry = false;
    bool joinedFrame = false;
    std::function<void()> poll;

    bool apply(const MouseEvent& event) { return pointers.apply(std::nullopt, event.action, event.position); }
    bool apply(const TouchEvent& event) { return pointers.apply(event.id, event.action, event.position); }

    bool apply(const WheelEvent& event) {
        wheel += event.notches;
        return true;
    }

    bool apply(const KeyEvent& event) {
        if (event.down) {
            // A repeat finds the key already held, so it is a keystroke but no press. A tap within
            // one frame ends up in both pressed and released, but not in held.
            if (held.insert(event.key).second) pressed.insert(event.key);
            keystrokes.push_back({event.key, {}});
        } else if (held.erase(event.key) > 0) {
            released.insert(event.key);
        }
        return true;
    }

    bool apply(const TextEvent& event) {
        // Key::None marks a keystroke that carries text rather than a key.
        keystrokes.push_back({Key::None, event.text});
        return true;
    }
};

State& state() {
    static State instance;
    return instance;
}

float strength(Key arrow, Key letter) {
    // An arrow and its letter together still count once, and opposite directions cancel to 0.
    return isKeyHeld(arrow) || isKeyHeld(letter) ? 1.0f : 0.0f;
}

void ease(float& value, float target, float seconds) {
    if (value * target < 0) value = 0;  // a reversal answers at once
    // At 60 frames per second a step is 0.05, so going from 0 to 1 takes 20 frames. The clamp
    // stops the value on the target. From 0.5 towards -1 it drops to 0 and reaches -0.05 in the
    // same call.
    const float step = kAxisSpeed * seconds;
    value += std::clamp(target - value, -step, step);
}

void advance() {
    State& input = state();
    // Polled first, so that what the device reports now can count in this frame.
    if (input.poll) input.poll();

    input.pointers.beginFrame();
    input.wheel = {0, 0};
    input.pressed.clear();
    input.released.clear();
    input.keystrokes.clear();

    // An event that returns false stays at the front and holds back everything behind it, keys
    // included, which keeps the order of input.
    const auto apply = [&](const auto& event) { return input.apply(event); };
    // Events wait while frames stand still: a release that nobody saw would leave a finger down for ever.
    const bool running = !Application::isPaused() || Application::wishes().runInBackground;
    while (running && !input.queue.empty() && std::visit(apply, input.queue.front())) input.queue.pop_front();

    // After the queue, so the lists show the frame's final state.
    input.pointers.publish();
    ease(input.horizontal, strength(Key::Right, Key::D) - strength(Key::Left, Key::A), Time::realDelta());
    ease(input.vertical, strength(Key::Up, Key::W) - strength(Key::Down, Key::S), Time::realDelta());
}

void joinFrame() {
    // Whatever a game left waiting goes with it.
    static bool forgetting = false;
    // The new State has joinedFrame false and no poll, so the next post() or setDevicePoll() joins
    // the frame again.
    World::atShutdown(forgetting, [] { state() = State{}; });
    World::join(Phase::Input, state().joinedFrame, advance);
}

}  // namespace

void post(InputEvent event) {
    // Joining happens on first use; without it the queue would never be emptied.
    joinFrame();
    state().queue.push_back(std::move(event));
}

void setDevicePoll(std::function<void()> poll) {
    joinFrame();
    state().poll = std::move(poll);
}

std::span<const Finger> fingers() {
    return state().pointers.fingers;
}
std::span<const Finger> touches() {
    return state().pointers.touches;
}
Vector2 mousePosition() {
    return state().pointers.mousePosition;
}
Vector2 wheel() {
    return state().wheel;
}
bool isKeyHeld(Key key) {
    // Shows the state after the frame's events: a key tapped within one frame is not held, though
    // wasKeyPressed() is true.
    return state().held.contains(key);
}
bool wasKeyPressed(Key key) {
    return state().pressed.contains(key);
}
bool wasKeyReleased(Key key) {
    return state().released.contains(key);
}

float axis(std::string_view name) {
    if (name == "Horizontal") return state().horizontal;
    if (name == "Vertical") return state().vertical;
    throw Error("There is no input axis named \"{}\"", name);
}

std::span<const Keystroke> keystrokes() {
    return state().keystrokes;
}
void setTextEntry(bool on) {
    // Only notes the wish. The device follows when updateDeviceKeyboard() next compares it with
    // SDL's state.
    state().textEntry = on;
}
bool textEntry() {
    return state().textEntry;
}

}  // namespace Engine::Input
