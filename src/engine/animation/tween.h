/// Moves one number to a goal over game time.
#pragma once

#include <functional>
#include <memory>

#include "engine/animation/easing.h"
#include "engine/scene/object.h"

namespace Engine {

/// A handle: the tween runs on when the handle is dropped.
class Tween {
public:
    Tween() = default;

    /// `apply` gets the value once a frame, and `to` last. The tween ends with its `owner`, or when `apply` throws.
    static Tween start(Object& owner, float from, float to, float seconds, Ease ease, std::function<void(float)> apply);

    /// Called after the last value, but not when the tween is stopped.
    Tween onComplete(std::function<void()> callback) const;

    bool isRunning() const;
    void stop() const;

private:
    struct Run;

    std::weak_ptr<Run> run_;
};

}  // namespace Engine
