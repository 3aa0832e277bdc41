/*
 * Passes events between threads in order of arrival, with the ids in one queue and the payloads of
 * messages in a stream beside it. Both change under one lock, which keeps them in step.
 */
#include "services/network/event_queue.h"

#include "services/network/byte_buffer.h"
#include "services/network/protocal.h"

namespace Tarvik {

void EventQueue::open() {
    const std::scoped_lock lock(lock_);
    open_ = true;
}

void EventQueue::add(std::int32_t eventId, std::string_view payload) {
    const std::scoped_lock lock(lock_);
    if (!open_) return;
    if (Protocal::IsProtocolHasData(eventId)) eventStream.appendFrame(payload);
    receivedIdEvents.push_back(eventId);
}

std::optional<std::int32_t> EventQueue::take(ByteBuffer& payload) {
    const std::scoped_lock lock(lock_);
    if (receivedIdEvents.empty()) return std::nullopt;
    const std::int32_t eventId = receivedIdEvents.front();
    receivedIdEvents.pop_front();
    // The frame was appended before its id became visible, so `next` has one for each message id.
    if (Protocal::IsProtocolHasData(eventId)) payload.refill(eventStream.next().value());
    return eventId;
}

void EventQueue::clear() {
    const std::scoped_lock lock(lock_);
    receivedIdEvents.clear();
    eventStream.clear();
}

}  // namespace Tarvik
