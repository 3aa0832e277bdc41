/// Name resolution, and a TCP connection whose every wait another thread can end.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AddressFamily : std::uint8_t { Any, IPv4, IPv6 };

struct IpAddress {
    AddressFamily family;
    std::string text;  // numeric
};

/// The IPv4 and IPv6 addresses of a host, the preferred one first. Blocks until the system answers; throws when it
/// cannot.
std::vector<IpAddress> resolveHost(const std::string& host, AddressFamily family = AddressFamily::Any);

/// One thread at a time uses it, `interrupt` aside. Send coalescing is off. A failure is thrown, never signalled.
class TcpConnection {
public:
    using Duration = std::chrono::milliseconds;

    /// Starts to connect.
    TcpConnection(const IpAddress& address, std::int32_t port);

    /// False when the connection was refused, timed out or interrupted.
    bool awaitConnected();

    /// False once the peer has closed or reset the connection and all that it sent before has been read.
    bool isConnected() const;

    /// The number of bytes sent: all of them, unless the peer has taken none for `patience`.
    std::size_t send(std::string_view bytes, Duration patience);

    /// What has arrived, as far as it fits; never waits.
    std::string_view receive(std::span<char> buffer);

    void sleep(Duration length) const;

    /// Ends the wait in progress, and every later one, at once. Any thread may call it.
    void interrupt();

private:
    class Descriptor {
    public:
        /// Throws when `number` is a failed call's result.
        explicit Descriptor(int number);
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        const int number;
    };

    bool awaitWritable(Duration patience) const;

    Descriptor socket_;
    Descriptor interruption_;
    bool refused_ = false;
};

}  // namespace Engine
