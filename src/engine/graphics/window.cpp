/*
 * Owns the one display, either a visible window or a hidden context for captures, and ties it to
 * the frame. Device events are polled through Input's device poll, and present() draws in the Draw
 * phase. Opening either kind closes the other first. The screen size flows both ways: a resized
 * window sets Screen, and a changed Screen resizes the window.
 */
#include "engine/graphics/window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/graphics/gl/context.h"
#include "engine/graphics/screen.h"
#include "engine/input/device_events.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace Engine::Window {
namespace {

using Kind = Gl::Context::Kind;

struct Display {
    Display(Kind displayKind, const std::string& title)
        : kind(displayKind), context(displayKind, title, Screen::width(), Screen::height()) {}

    Kind kind;
    Gl::Context context;
    FrameRenderer renderer;  // after the context, so that its GL objects go first
    Vector2 size = Screen::size();
    bool minimised = false;
    AssetRef<RenderTexture> captureTarget;
};

GraphicsFacts& reportedFacts() {
    static GraphicsFacts facts;
    return facts;
}

/// Never destroyed on its own: by the time statics go, the driver may already be unloaded.
std::unique_ptr<Display>& display() {
    static auto& instance = *new std::unique_ptr<Display>;
    return instance;
}

void setMinimised(bool minimised) {
    // The exchange yields the old state, so only a change reaches the application: MINIMIZED
    // followed by HIDDEN pauses once.
    if (std::exchange(display()->minimised, minimised) != minimised) Application::setPaused(minimised);
}

void handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setMinimised(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The range is the one a Texture accepts, since capture() makes a render target of the
            // screen's size.
            Screen::setSize(std::clamp(event.data1, 1, Bitmap::kMaxSide), std::clamp(event.data2, 1, Bitmap::kMaxSide));
            // Remembering the size here keeps followSettings() from taking the user's resize for a
            // wish of the game and resizing the window again.
            display()->size = Screen::size();
            return;
        default: return;
    }
}

void followSettings() {
    if (display()->size != Screen::size()) {
        display()->size = Screen::size();
        SDL_SetWindowSize(display()->context.window(), Screen::width(), Screen::height());
    }
    if (Application::wishes().screenSleep == ScreenSleep::Never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
    Input::updateDeviceKeyboard();
}

void pollEvents() {
    // A hidden capture context is no open window, so it polls no events.
    if (!isOpen()) return;
    followSettings();
    // isOpen() is asked again before each event because handle() dereferences the display.
    for (SDL_Event event; isOpen() && SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Application::quit();
        else if (event.type == SDL_WINDOWEVENT)
            handle(event.window);
        else
            Input::postDeviceEvent(event, Screen::size());
    }
}

void present() {
    // The order matters: display() may only be dereferenced once isOpen() has found one.
    if (!isOpen() || display()->minimised) return;
    display()->renderer.draw(nullptr);
    SDL_GL_SwapWindow(display()->context.window());
}

void openDisplay(Kind kind, const std::string& title) {
    // The old display goes before the new one is built, so two contexts never exist side by side
    // here. If building throws, there is no display at all.
    close();
    display() = std::make_unique<Display>(kind, title);
    // A copy, so that graphicsFacts() still answers after close().
    reportedFacts() = display()->renderer.gpu().facts();

    static bool joinedFrame = false;
    // While the flag is set, reopening a display does not add the callbacks a second time.
    if (joinedFrame) return;
    Input::setDevicePoll(pollEvents);
    World::join(Phase::Draw, joinedFrame, present);
    World::atShutdown([] {
        close();
        reportedFacts() = {};  // the next game has opened no device yet
    });
}

}  // namespace

void open(const std::string& title) {
    openDisplay(Kind::Window, title);
}

void close() {
    display().reset();
}

bool isOpen() {
    return display() && display()->kind == Kind::Window;
}

const GraphicsFacts& graphicsFacts() {
    return reportedFacts();
}

void openInBrowser(const std::string& address) {
    const std::size_t schemeEnd = address.find("://");
    const std::string scheme = lowerCased(address.substr(0, schemeEnd));
    const bool isAddress = schemeEnd != address.npos && !scheme.empty() && scheme.front() != '-' &&
                           scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == scheme.npos;
    if (!isAddress || scheme == "file") throw Error("\"{}\" is no address for a browser", address);
    if (SDL_OpenURL(address.c_str()) != 0) throw Error("cannot open {}: {}", address, SDL_GetError());
}

void copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) throw Error("cannot write to the clipboard: {}", SDL_GetError());
}

Bitmap capture() {
    // The hidden context stays open for later captures until close() or open() replaces it. An
    // open window lends its own context instead.
    if (!display()) openDisplay(Kind::Offscreen, "");

    AssetRef<RenderTexture>& target = display()->captureTarget;
    // The target is kept between captures and made anew only when the screen's size has changed.
    if (!target || Vector2(target->width(), target->height()) != Screen::size())
        target = makeAsset<RenderTexture>(Screen::width(), Screen::height(), true);
    display()->renderer.draw(target.get());
    Bitmap picture = display()->renderer.gpu().readPixels();
    for (Color32& pixel : picture.pixels()) pixel.a = 255;  // a screen shows nothing behind it
    return picture;
}

void saveScreenshot(const std::string& file) {
    // The picture is drawn and encoded before write() is called, so a failed capture does not
    // touch the file.
    Files::write(file, capture().encodePng());
}

}  // namespace Engine::Window
