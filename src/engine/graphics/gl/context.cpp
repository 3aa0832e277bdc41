#include "engine/graphics/gl/context.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace Engine::Gl {
namespace {

[[noreturn]] void fail(Context::Kind kind, std::string_view cause) {
    if (kind == Context::Kind::Offscreen) throw Error("Cannot draw without a window: {}", cause);
    throw Error("Cannot open a window: {}. Use --headless to run without one", cause);
}

/// Finding no display, SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
bool fellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// By the Wayland client library's own rule. Failing, it says so on standard error, before SDL tries the next driver.
bool waylandCanConnect() {
    const auto isAbsolute = [](const char* variable) {
        const char* path = SDL_getenv(variable);
        return path && path[0] == '/';
    };
    return SDL_getenv("WAYLAND_SOCKET") || isAbsolute("XDG_RUNTIME_DIR") || isAbsolute("WAYLAND_DISPLAY");
}

/// Every driver but Wayland's, in SDL's order.
std::string driversButWayland() {
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (driver != "wayland") drivers.append(drivers.empty() ? "" : ",").append(driver);
    }
    return drivers;
}

}  // namespace

Context::Video::Video(Kind kind) {
    // The application handles signals itself, with or without a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!waylandCanConnect())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driversButWayland().c_str());  // the user's SDL_VIDEODRIVER still wins
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) fail(kind, SDL_GetError());
}

Context::Video::~Video() {
    SDL_Quit();
}

Context::Context(Kind kind, const std::string& title, std::int32_t width, std::int32_t height)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    if (kind == Kind::Window && fellBackOnBlindDriver()) fail(kind, "there is no display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!window_) fail(kind, SDL_GetError());
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail(kind, SDL_GetError());
    for (const char* extension : {"GL_OES_element_index_uint", "GL_OES_depth24"})
        if (!SDL_GL_ExtensionSupported(extension)) fail(kind, fmt::format("the driver lacks {}", extension));

    SDL_GL_SetSwapInterval(0);  // the frame loop keeps the pace
}

}  // namespace Engine::Gl

#ifdef __SANITIZE_ADDRESS__
/// Once the GL driver is unloaded, what its globals hold looks leaked. Under the leak checker it stays loaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
