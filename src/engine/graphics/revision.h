#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

/// Counts the changes of something that is copied to the graphics device. The device watches the counter to learn
/// when its copy is stale or no longer needed, so assets never call the device and work without one.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) = delete;
    Revision& operator=(const Revision&) = delete;

    void advance() { ++*counter_; }
    /// Lets the device drop its copy.
    void abandon() { counter_ = std::make_shared<std::uint32_t>(1); }
    std::uint32_t value() const { return *counter_; }
    const std::shared_ptr<std::uint32_t>& counter() const { return counter_; }

private:
    std::shared_ptr<std::uint32_t> counter_ = std::make_shared<std::uint32_t>(1);
};

}  // namespace Engine
