/// What a device can report. The window and the tests both hand these to `Input::post`.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/keys.h"

namespace Engine {

enum class PointerAction { Down, Move, Up };

/// The mouse moved, or its main button changed. Positions are screen pixels from the bottom-left corner.
struct MouseEvent {
    PointerAction action;
    Vector2 position;
};

struct TouchEvent {
    PointerAction action;
    Vector2 position;
    std::int64_t id = 0;  // whatever the device calls this finger while it is down
};

struct WheelEvent {
    Vector2 notches;  // y is positive away from the user
};

/// A second `down` without a release is the keyboard's auto-repeat.
struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text;  // UTF-8
};

using InputEvent = std::variant<MouseEvent, TouchEvent, WheelEvent, KeyEvent, TextEvent>;

}  // namespace Engine
