#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <utility>

#include "engine/core/clock.h"

namespace Engine {

/// Slow local work, such as reading a file, done beside the frame. It is never done in the frame that began it.
template <class Result>
class BackgroundJob {
public:
    /// A `repeatable` job is done in exactly the next frame: its work then runs when the result is taken.
    template <class Work>
    BackgroundJob(bool repeatable, Work work)
        : result_(std::async(repeatable ? std::launch::deferred : std::launch::async, std::move(work))) {}

    bool isDone() const {
        if (Time::frameCount() == firstFrame_) return false;
        return !result_.valid() || result_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
    }

    bool isTaken() const { return !result_.valid(); }

    /// Once only. Waits if need be, and throws what the work threw.
    Result take() { return result_.get(); }

private:
    std::future<Result> result_;
    std::int64_t firstFrame_ = Time::frameCount();
};

}  // namespace Engine
