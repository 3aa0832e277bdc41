/// The frames on their way to the server, and the pace at which they may go.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace Tarvik {

/// The network thread sends, reads, and then rests for this long.
inline constexpr std::chrono::milliseconds kNetworkPass(100);

/// Any thread may use it.
class SendQueue {
public:
    void push(std::string frame);
    std::optional<std::string> take();
    bool empty() const;
    void clear();

private:
    mutable std::mutex lock_;
    std::deque<std::string> frames_;
};

/// Set by the main thread and read by the network thread.
struct SendLimits {
    std::atomic<bool> enabled = true;
    std::atomic<float> perSecond = 0.0f;
    std::atomic<float> perMinute = 0.0f;
};

/// Two counters that fill with each frame and drain with each pass, at the rates in force when the limiter was made.
class SendLimiter {
public:
    explicit SendLimiter(const SendLimits& limits);

    /// Counts a frame that has gone; false when it was the last of this pass.
    bool countFrame();
    void endPass();

private:
    const SendLimits& limits_;
    float secDecay_;
    float minDecay_;
    float sec_ = 0.0f;
    float min_ = 0.0f;
};

}  // namespace Tarvik
