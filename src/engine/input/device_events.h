#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace Engine::Input {

/// Posts the input that an event of the window carries, if any.
void postDeviceEvent(const SDL_Event& event, Vector2 screenSize);

/// Shows or hides the device's keyboard to match `textEntry()`.
void updateDeviceKeyboard();

}  // namespace Engine::Input
