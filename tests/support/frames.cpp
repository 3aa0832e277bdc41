/*
 * Runs engine frames by the steady clock, each as long as the real time since the one before, and
 * sleeps a millisecond between them.
 */
#include "support/frames.h"

#include <chrono>
#include <thread>

namespace Testing {

bool waitUntil(const std::function<bool()>& condition, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    for (auto last = Clock::now(); last < deadline && !condition();) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto now = Clock::now();
        Engine::World::runFrame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    // Asked once more, so a condition that the last frame fulfils still counts after the deadline.
    return condition();
}

}  // namespace Testing
