#include "services/network/wire_format.h"

#include <cstring>
#include <utility>

#include "engine/core/error.h"
#include "framework/prelude.h"
#include "services/network/byte_buffer.h"
#include "services/network/converter.h"

namespace Tarvik {
namespace {

constexpr std::size_t kLengthSize = sizeof(std::uint16_t);

/// What a client frame's total counts: the name and the data, their two lengths and the request id.
std::size_t frameTotal(std::string_view funcName, std::string_view data) {
    return funcName.size() + data.size() + 2 * kLengthSize + sizeof(std::uint16_t);
}

}  // namespace

void requireFitsFrame(std::string_view funcName, std::string_view data) {
    if (frameTotal(funcName, data) > ByteBuffer::kMaxField)
        throw Error("a message with a name of {} bytes and {} bytes of data is too long: the limit is {} together",
                    funcName.size(), data.size(), ByteBuffer::kMaxField - frameTotal({}, {}));
}

std::string clientFrame(ByteBuffer& writer, std::string_view funcName, std::uint16_t msgId, std::string_view data) {
    requireFitsFrame(funcName, data);
    writer.Rewind();
    writer.WriteShort(static_cast<std::uint16_t>(frameTotal(funcName, data)));
    writer.WriteBytes(funcName);
    writer.WriteShort(msgId);
    writer.WriteBytes(data);
    return writer.ToBytes();
}

void FrameStream::append(std::string_view bytes) {
    // Only when most of it is spent, so that a long backlog is not moved again and again.
    if (position_ >= RemainingBytes()) bytes_.erase(0, std::exchange(position_, 0));
    bytes_ += bytes;
}

void FrameStream::appendFrame(std::string_view payload) {
    if (payload.size() > ByteBuffer::kMaxField) throw Error("a payload of {} bytes fits no frame", payload.size());
    const auto length = Converter::GetLittleEndian(static_cast<std::uint16_t>(payload.size()));
    append({reinterpret_cast<const char*>(&length), sizeof length});
    append(payload);
}

std::optional<std::string_view> FrameStream::next() {
    if (RemainingBytes() < kLengthSize) return std::nullopt;
    std::uint16_t length = 0;
    std::memcpy(&length, bytes_.data() + position_, kLengthSize);
    length = Converter::GetLittleEndian(length);
    if (RemainingBytes() - kLengthSize < length) return std::nullopt;

    const auto payload = std::string_view(bytes_).substr(position_ + kLengthSize, length);
    position_ += kLengthSize + length;
    return payload;
}

void FrameStream::clear() {
    bytes_.clear();
    position_ = 0;
}

ServerHeader ServerHeader::read(ByteBuffer& payload) {
    // A name that claims too much takes all that is left, and the ids are then missing.
    std::string target = payload.ReadString();
    const std::uint16_t msgId = payload.ReadShort();
    return {std::move(target), msgId, payload.ReadShort()};
}

}  // namespace Tarvik
