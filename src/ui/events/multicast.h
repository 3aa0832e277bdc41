#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Tarvik {

/// A callback field as a value: assigning replaces its functions, `+` joins two, and a call runs all of them in order.
template <class... Args>
class Multicast {
public:
    using Function = std::function<void(Args...)>;

    Multicast() = default;
    explicit Multicast(Function function) {
        if (function) functions_.push_back(std::move(function));
    }

    explicit operator bool() const { return !functions_.empty(); }

    friend Multicast operator+(Multicast first, const Multicast& second) {
        first.functions_.insert(first.functions_.end(), second.functions_.begin(), second.functions_.end());
        return first;
    }

    /// A function may assign to the field that it was called from.
    void operator()(Args... args) const {
        for (const Function& function : std::vector(functions_)) function(args...);
    }

private:
    std::vector<Function> functions_;
};

}  // namespace Tarvik
