/*
 * Holds outgoing frames in a locked first-in, first-out queue and paces their sending. The network
 * thread takes a frame, counts it after the write, and drains the counters once per pass.
 */
#include "services/network/send_queue.h"

#include <utility>

namespace Tarvik {
namespace {

// What drains in one pass of 100 ms: 10 frames a second give 10 * 100 / 1000 = 1, and 60 a minute
// give 0.1.
float sharePerPass(float limit, std::chrono::milliseconds period) {
    return limit * static_cast<float>(kNetworkPass.count()) / static_cast<float>(period.count());
}

}  // namespace

void SendQueue::push(std::string frame) {
    const std::scoped_lock lock(lock_);
    frames_.push_back(std::move(frame));
}

std::optional<std::string> SendQueue::take() {
    const std::scoped_lock lock(lock_);
    if (frames_.empty()) return std::nullopt;
    std::string frame = std::move(frames_.front());
    frames_.pop_front();
    return frame;
}

bool SendQueue::empty() const {
    const std::scoped_lock lock(lock_);
    return frames_.empty();
}

void SendQueue::clear() {
    const std::scoped_lock lock(lock_);
    frames_.clear();
}

SendLimiter::SendLimiter(const SendLimits& limits)
    : limits_(limits),
      secDecay_(sharePerPass(limits.perSecond, std::chrono::seconds(1))),
      minDecay_(sharePerPass(limits.perMinute, std::chrono::minutes(1))) {}

bool SendLimiter::countFrame() {
    if (!limits_.enabled) return true;
    ++sec_;
    ++min_;
    // From an empty counter and a limit of 10, the eleventh frame returns false.
    return sec_ <= limits_.perSecond && min_ <= limits_.perMinute;
}

void SendLimiter::endPass() {
    if (!limits_.enabled) return;
    if (sec_ > 0.0f) sec_ -= secDecay_;
    if (min_ > 0.0f) min_ -= minDecay_;
}

}  // namespace Tarvik
