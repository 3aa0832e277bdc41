/*
 * Ties SDL's video system, a window and its GL context to the life of one object.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine::Gl {

/// An SDL window with a current OpenGL ES 2 context.
class Context {
public:
    enum class Kind { Window, Offscreen };

    Context(Kind kind, const std::string& title, std::int32_t width, std::int32_t height);

    SDL_Window* window() const { return window_.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    // Destroyed from the last member up: the context goes before its window, and SDL quits after
    // both.
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace Engine::Gl
