/*
 * Translates SDL events into Input's own and posts them to its queue; nothing takes effect until
 * Input's next frame applies them. Positions become pixels counted from the bottom left. In the
 * other direction, the wish for text entry is carried to SDL.
 */
#include "engine/input/device_events.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace Engine::Input {
namespace {

Key toKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_LEFT: return Key::Left;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Up to SDLK_DELETE, 127, SDL's codes are ASCII and Key shares their values: the A key
        // arrives as 97. Function keys lie far above and become None, which is not posted.
        default: return code > 0 && code <= SDLK_DELETE ? static_cast<Key>(code) : Key::None;
    }
}

/// SDL counts pixel rows from the top, and also reports each touch as a mouse, which would count it twice.
template <class Event>
void postMouse(PointerAction action, const Event& event, Vector2 screenSize) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // On a screen 600 high, row 0 becomes y 599 and row 599 becomes y 0.
    post(MouseEvent{action, {static_cast<float>(event.x), screenSize.y - 1 - static_cast<float>(event.y)}});
}

void postTouch(PointerAction action, const SDL_TouchFingerEvent& event, Vector2 screenSize) {
    // The reverse case: a touch that SDL made up from the mouse, which already comes as a mouse
    // event.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives touches as fractions of the window. On 800 by 600, (0.25, 0.1) becomes (200, 540).
    post(TouchEvent{action, {event.x * screenSize.x, (1 - event.y) * screenSize.y}, event.fingerId});
}

}  // namespace

void postDeviceEvent(const SDL_Event& event, Vector2 screenSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return postMouse(PointerAction::Move, event.motion, screenSize);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped, so the mouse is one finger that is down while the left
            // button is.
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return postMouse(event.button.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up, event.button,
                             screenSize);
        case SDL_MOUSEWHEEL: return post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN: return postTouch(PointerAction::Down, event.tfinger, screenSize);
        case SDL_FINGERMOTION: return postTouch(PointerAction::Move, event.tfinger, screenSize);
        case SDL_FINGERUP: return postTouch(PointerAction::Up, event.tfinger, screenSize);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are posted too; Input counts them as keystrokes but not as new
            // presses.
            if (const Key key = toKey(event.key.keysym.sym); key != Key::None)
                post(KeyEvent{key, event.key.state == SDL_PRESSED});
            return;
        case SDL_TEXTINPUT: return post(TextEvent{event.text.text});
        default: return;
    }
}

void updateDeviceKeyboard() {
    // SDL is called only when its state differs from the wish, though this runs with every poll.
    if (textEntry() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (textEntry())
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace Engine::Input
