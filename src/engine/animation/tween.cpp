/*
 * Advances the running tweens once a frame and drops those that are over. The list owns the runs
 * and handles only watch them, so a null owner is the one sign that a tween has ended, whether by
 * finishing, stop, an exception or the owner's death.
 */
#include "engine/animation/tween.h"

#include <cmath>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {

struct Tween::Run {
    Ref<Object> owner;  // null once the tween is over
    float from;
    float to;
    float seconds;
    Ease ease;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    float elapsed = 0.0f;

    void advance() {
        elapsed += Time::delta();
        // A duration of 0 never gets here, so nothing is divided by it; the first step goes
        // straight to `to`.
        if (elapsed < seconds) return apply(std::lerp(from, to, eased(ease, elapsed / seconds)));
        apply(to);
        // The owner is cleared before the callback, which thus sees the tween as over. If `apply`
        // stopped the tween, the owner is already null and the callback is left out.
        if (std::exchange(owner, nullptr) && onComplete) onComplete();
    }

    static std::vector<std::shared_ptr<Run>>& all() {
        static std::vector<std::shared_ptr<Run>> runs;
        static bool joinedTheFrame = false;
        static bool dropping = false;
        World::join(Phase::Tweens, joinedTheFrame, advanceAll);
        World::atShutdown(dropping, [] { runs.clear(); });
        return runs;
    }

    static void advanceAll() {
        // The count is taken beforehand: a tween started by a callback waits for the next frame.
        // It may reallocate the list, but `run` stays valid because each run has its own
        // allocation.
        for (std::size_t i = 0, count = all().size(); i < count; ++i) {
            Run& run = *all()[i];
            if (run.owner && !Log::guarded([&run] { run.advance(); })) run.owner = nullptr;
        }
        std::erase_if(all(), [](const auto& run) { return !run->owner; });
    }
};

Tween Tween::start(Object& owner, float from, float to, float seconds, Ease ease, std::function<void(float)> apply) {
    Tween tween;
    tween.run_ = Run::all().emplace_back(std::make_shared<Run>(Run{owner, from, to, seconds, ease, std::move(apply)}));
    return tween;
}

Tween Tween::onComplete(std::function<void()> callback) const {
    if (isRunning()) run_.lock()->onComplete = std::move(callback);
    return *this;
}

bool Tween::isRunning() const {
    const auto run = run_.lock();
    return run && run->owner;
}

void Tween::stop() const {
    if (const auto run = run_.lock()) run->owner = nullptr;
}

}  // namespace Engine
