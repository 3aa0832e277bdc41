/// Main-thread events whose listeners may come and go while the event is being raised.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Keeps a listener subscribed. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> listening) : listening_(std::move(listening)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        cancel();
        listening_ = std::move(other.listening_);
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (const auto listening = std::exchange(listening_, {}).lock()) *listening = false;
    }

    /// Leaves the listener subscribed for as long as the event lives.
    void detach() { listening_.reset(); }

private:
    std::weak_ptr<bool> listening_;
};

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription subscribe(std::function<void(Args...)> listener) {
        if (depth_ == 0) std::erase_if(slots_, [](const auto& slot) { return !slot->listening; });
        const auto& slot = slots_.emplace_back(std::make_shared<Slot>(true, std::move(listener)));
        return Subscription(std::shared_ptr<bool>(slot, &slot->listening));
    }

    void clear() {
        for (const auto& slot : slots_) slot->listening = false;
    }

    /// Calls the listeners in order, except those added meanwhile. An exception goes to the caller.
    void raise(Args... args) {
        const Depth depth(depth_);
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i)
            if (slots_[i]->listening) slots_[i]->listener(args...);
    }

private:
    struct Slot {
        Slot(bool on, std::function<void(Args...)> function) : listening(on), listener(std::move(function)) {}
        bool listening;
        std::function<void(Args...)> listener;
    };

    struct Depth {
        explicit Depth(int& counter) : depth(counter) { ++depth; }
        ~Depth() { --depth; }
        int& depth;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
    int depth_ = 0;
};

}  // namespace Engine
