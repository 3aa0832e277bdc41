/*
 * Resolves host names, and runs a non-blocking socket beside an eventfd that is polled with it, so
 * that another thread can end a wait. The constructor only starts to connect; `awaitConnected`
 * waits for the result, and `send` waits whenever the socket takes no more. `receive` and
 * `isConnected` look at what is there and return.
 */
#include "engine/net/tcp_connection.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/core/error.h"

namespace Engine {
namespace {

using AddressList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;
using Duration = TcpConnection::Duration;

// `poll` takes -1 as no time limit, so this value can be passed straight on.
constexpr Duration kForever(-1);

[[noreturn]] void throwSystemError(std::string_view action) {
    throw Error("cannot {}: {}", action, std::generic_category().message(errno));
}

bool mustTryLater() {
    return errno == EAGAIN || errno == EINTR;
}

int systemFamily(AddressFamily family) {
    if (family == AddressFamily::Any) return AF_UNSPEC;
    return family == AddressFamily::IPv4 ? AF_INET : AF_INET6;
}

// Asking for SOCK_STREAM keeps the system from listing an address once for each socket type. A
// null port leaves the port unset.
AddressList lookUp(const std::string& host, const char* port, AddressFamily family, int flags) {
    const addrinfo hints{.ai_flags = flags, .ai_family = systemFamily(family), .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (const int error = getaddrinfo(host.c_str(), port, &hints, &first))
        throw Error("cannot resolve \"{}\": {}", host, gai_strerror(error));
    return {first, freeaddrinfo};
}

/// Polls, and goes on waiting after a signal.
void await(std::span<pollfd> descriptors, Duration patience) {
    // Fixed once, so that repeated signals cannot stretch the wait. It means nothing for
    // `kForever`, which is tested before it is used.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (poll(descriptors.data(), descriptors.size(), static_cast<int>(patience.count())) < 0) {
        if (errno != EINTR) throwSystemError("wait for a socket");
        if (patience == kForever) continue;
        // Rounded up, or the wait could end early: 100 ms interrupted after 30.4 ms leaves 69.6,
        // polled as 70.
        patience = std::chrono::ceil<Duration>(deadline - std::chrono::steady_clock::now());
        if (patience <= Duration::zero()) return;
    }
}

}  // namespace

std::vector<IpAddress> resolveHost(const std::string& host, AddressFamily family) {
    const AddressList list = lookUp(host, nullptr, family, 0);
    std::vector<IpAddress> addresses;
    for (const addrinfo* entry = list.get(); entry; entry = entry->ai_next) {
        char text[NI_MAXHOST];
        // NI_NUMERICHOST gives the address itself as text, without a reverse lookup. An entry that
        // cannot be written out is left out.
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.push_back({entry->ai_family == AF_INET6 ? AddressFamily::IPv6 : AddressFamily::IPv4, text});
    }
    return addresses;
}

// When this throws, the destructor does not run, so a failed call's -1 is never closed.
TcpConnection::Descriptor::Descriptor(int opened) : number(opened) {
    if (number < 0) throwSystemError("open a socket");
}

TcpConnection::Descriptor::~Descriptor() {
    close(number);
}

TcpConnection::TcpConnection(const IpAddress& address, std::int32_t port)
    : socket_(socket(systemFamily(address.family), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      interruption_(eventfd(0, EFD_CLOEXEC)) {
    if (port < 0 || port > std::numeric_limits<std::uint16_t>::max()) throw Error("{} is no port number", port);
    // Both flags demand numeric text, so no name lookup can block the constructor.
    const AddressList peer =
        lookUp(address.text, std::to_string(port).c_str(), address.family, AI_NUMERICHOST | AI_NUMERICSERV);

    const int on = 1;
    setsockopt(socket_.number, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (connect(socket_.number, peer->ai_addr, peer->ai_addrlen) == 0 || errno == EINPROGRESS) return;
    // A refusal known at once is kept for `awaitConnected` to report as false, like one that comes
    // later; other errors throw here.
    if (errno != ECONNREFUSED) throwSystemError("connect to " + address.text);
    refused_ = true;
}

bool TcpConnection::awaitConnected() {
    if (refused_ || !awaitWritable(kForever)) return false;
    int error = 0;
    socklen_t size = sizeof error;
    // Writable only means that the attempt has ended. SO_ERROR tells how.
    if (getsockopt(socket_.number, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return false;
    // A peer that accepts and resets at once has been connected all the same; `isConnected` tells the rest.
    return error == 0 || error == ECONNRESET || error == EPIPE;
}

bool TcpConnection::isConnected() const {
    char next = 0;
    // Peeking leaves the byte for `receive`. A count of 0 is the peer's orderly close.
    const ssize_t count = recv(socket_.number, &next, 1, MSG_PEEK);
    return count > 0 || (count < 0 && mustTryLater());
}

std::size_t TcpConnection::send(std::string_view bytes, Duration patience) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error, where SIGPIPE
        // could end the process. Patience starts anew at each wait, so with 100 ms a peer that
        // takes some bytes every 90 ms keeps the call going.
        const ssize_t count = ::send(socket_.number, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count >= 0)
            sent += static_cast<std::size_t>(count);
        else if (!mustTryLater())
            throwSystemError("send");
        else if (!awaitWritable(patience))
            break;
    }
    return sent;
}

std::string_view TcpConnection::receive(std::span<char> buffer) {
    const ssize_t count = recv(socket_.number, buffer.data(), buffer.size(), 0);
    // An empty view may also mean that the peer has closed; `isConnected` tells the two apart.
    if (count >= 0) return {buffer.data(), static_cast<std::size_t>(count)};
    if (!mustTryLater()) throwSystemError("receive");
    return {};
}

void TcpConnection::sleep(Duration length) const {
    pollfd descriptors[] = {{interruption_.number, POLLIN}};
    await(descriptors, length);
}

void TcpConnection::interrupt() {
    // Nothing reads the counter back, so the eventfd stays readable and later waits end at once
    // too.
    eventfd_write(interruption_.number, 1);
}

bool TcpConnection::awaitWritable(Duration patience) const {
    pollfd descriptors[] = {{interruption_.number, POLLIN}, {socket_.number, POLLOUT}};
    await(descriptors, patience);
    // An interruption wins over a ready socket. Errors and hang-ups set `revents` as well, so a
    // broken socket ends the wait and the caller's next socket call finds the error.
    return descriptors[0].revents == 0 && descriptors[1].revents != 0;
}

}  // namespace Engine
