/// Fingers, the mouse and the keyboard as they stand in this frame.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/input/keys.h"

namespace Engine {

enum class FingerPhase { Began, Moved, Stationary, Ended };

/// A touch, or the mouse while its button is held. It is listed for the last time in the frame in which it ends.
struct Finger {
    std::int32_t index = 0;  // the lowest number that was free when it came down
    FingerPhase phase = FingerPhase::Began;
    Vector2 position{0, 0};  // screen pixels from the bottom-left corner
    Vector2 delta{0, 0};     // since the last frame
    Vector2 startPosition{0, 0};
    bool isMouse = false;
};

/// One step of typing: either text to insert, or a key that went down or repeated.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

namespace Input {

/// Queues an event for the next frame. A press, what follows it and its release always land in different frames,
/// so even the quickest tap is seen both down and up.
void post(InputEvent event);

/// `poll` is called first in every frame, also while the application is paused, to post what the device has to say.
void setDevicePoll(std::function<void()> poll);

/// Real touches and the held mouse, oldest first.
std::span<const Finger> fingers();
/// Real touches only, oldest first.
std::span<const Finger> touches();

/// Follows the oldest touch too, so that code written for a mouse works on a phone.
Vector2 mousePosition();
Vector2 wheel();

bool isKeyHeld(Key key);
bool wasKeyPressed(Key key);
bool wasKeyReleased(Key key);

/// "Horizontal" or "Vertical": eases between -1 and 1 under the arrow keys or W, A, S and D.
float axis(std::string_view name);

/// This frame's typing, in order.
std::span<const Keystroke> keystrokes();

/// While on, the device shows its keyboard or input method and reports text.
void setTextEntry(bool on);
bool textEntry();

}  // namespace Input
}  // namespace Engine
