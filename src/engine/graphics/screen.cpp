/*
 * Keeps the picture's size and orientation in one static state. Both setters check their arguments
 * before they write, so a refused call changes nothing, and both arrange for the state to be reset
 * at shutdown.
 */
#include "engine/graphics/screen.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/graphics/bitmap.h"
#include "engine/scene/world.h"

namespace Engine::Screen {
namespace {

struct State {
    std::int32_t width = 540;
    std::int32_t height = 960;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};
constinit State screen;

/// The next game in the process starts on the screen that the process started with.
void forgetAtShutdown() {
    static bool forgetting = false;
    World::atShutdown(forgetting, [] { screen = State{}; });
}

}  // namespace

std::int32_t width() {
    return screen.width;
}
std::int32_t height() {
    return screen.height;
}
Vector2 size() {
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

void setSize(std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide)
        throw Error("The screen cannot be {} by {} pixels", width, height);
    forgetAtShutdown();
    screen.width = width;
    screen.height = height;
}

ScreenOrientation orientation() {
    return screen.orientation;
}

void setOrientation(ScreenOrientation orientation) {
    using enum ScreenOrientation;
    // An enum can hold any number cast to it. The range test relies on the orientations being
    // numbered without gaps.
    if (orientation < Portrait || orientation > AutoRotation)
        throw Error("{} is not a screen orientation", static_cast<std::int32_t>(orientation));
    forgetAtShutdown();
    screen.orientation = orientation;
    if (orientation == AutoRotation) return;

    const bool wide = orientation == LandscapeLeft || orientation == LandscapeRight;
    // At 540 by 960, `LandscapeLeft` is wide and the screen is not, so it becomes 960 by 540;
    // asking for `LandscapeRight` after that swaps nothing. `AutoRotation` has returned above and
    // keeps the size.
    if (wide != (screen.width > screen.height)) std::swap(screen.width, screen.height);
}

}  // namespace Engine::Screen
