#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>

#include "services/network/wire_format.h"

namespace Tarvik {

class ByteBuffer;

/// The connection's events on their way to the main thread. Any thread may add one.
class EventQueue {
public:
    /// Until then, events are dropped.
    void open();

    /// Only a message keeps its payload.
    void add(std::int32_t eventId, std::string_view payload);

    /// The oldest event's id. When it is a message, `payload` is refilled with it.
    std::optional<std::int32_t> take(ByteBuffer& payload);
    void clear();

private:
    std::mutex lock_;
    bool open_ = false;
    std::deque<std::int32_t> receivedIdEvents;
    FrameStream eventStream;  // one frame for each message among the ids
};

}  // namespace Tarvik
