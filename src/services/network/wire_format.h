/// The bytes between game and server, as docs/wire-format.md lays them out. Nothing here needs a socket.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvik {

class ByteBuffer;

/// Throws when the name and the data do not fit one client frame.
void requireFitsFrame(std::string_view funcName, std::string_view data);

/// Assembles a client frame in `writer`, whose old content goes.
std::string clientFrame(ByteBuffer& writer, std::string_view funcName, std::uint16_t msgId, std::string_view data);

/// Cuts a stream that arrives in arbitrary pieces into the payloads of its frames.
class FrameStream {
public:
    void append(std::string_view bytes);
    /// Appends a frame. The payload must fit a 16-bit length.
    void appendFrame(std::string_view payload);

    /// The next payload, good until the stream is changed; nothing while it is incomplete.
    std::optional<std::string_view> next();

    /// The bytes that `next` has not handed out.
    std::size_t RemainingBytes() const { return bytes_.size() - position_; }
    void clear();

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

/// What precedes the body in a server payload.
struct ServerHeader {
    /// Leaves `payload` at the body. Throws when the header is cut short or its name's length is impossible.
    static ServerHeader read(ByteBuffer& payload);

    std::string target;      // "Module.Function"
    std::uint16_t msgId;     // of the request that this answers; 0 for none
    std::uint16_t serverId;  // 0 for none
};

}  // namespace Tarvik
