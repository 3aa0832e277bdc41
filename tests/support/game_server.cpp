/*
 * Listens on a TCP socket and runs one thread that accepts a client, cuts its byte stream into
 * requests, records them and hands each to the handler. That thread and the callers share the
 * client's socket, the unparsed bytes, the handler and the list of requests under one lock. The
 * lock is recursive because a handler runs while the thread holds it and may call reply, which
 * locks again.
 */
#include "support/game_server.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "framework/config/app_const.h"

namespace Testing {
namespace {

constexpr int kPollMilliseconds = 5;

// Little-endian: the bytes 44 and 1 give 44 + 256 * 1 = 300. Without the casts a byte above 127
// could count as negative.
std::size_t shortAt(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes.at(offset)) + 256u * static_cast<unsigned char>(bytes.at(offset + 1));
}

// A client frame is its length, the name's length, the name, the id, the data's length and the
// data, with two bytes for each number. For the name "ab" and the data "xyz" the id is at 6, the
// data's length at 8 and the data at 10, which makes 8 + 2 + 3 = 13 bytes.
GameServer::Request parseRequest(std::string_view frame) {
    const std::size_t nameSize = shortAt(frame, 2);
    const std::size_t dataSize = shortAt(frame, 6 + nameSize);
    EXPECT_EQ(frame.size(), 8 + nameSize + dataSize) << "the lengths of a client frame disagree";
    return {std::string(frame.substr(4, nameSize)), static_cast<std::uint16_t>(shortAt(frame, 4 + nameSize)),
            std::string(frame.substr(8 + nameSize)), std::chrono::steady_clock::now()};
}

}  // namespace

GameServer::GameServer(std::string address) : address_(std::move(address)) {
    sockaddr_in v4{.sin_family = AF_INET};
    sockaddr_in6 v6{.sin6_family = AF_INET6};
    const bool isV6 = inet_pton(AF_INET6, address_.c_str(), &v6.sin6_addr) == 1;
    inet_pton(AF_INET, address_.c_str(), &v4.sin_addr);
    auto* local = isV6 ? reinterpret_cast<sockaddr*>(&v6) : reinterpret_cast<sockaddr*>(&v4);
    socklen_t size = isV6 ? sizeof v6 : sizeof v4;

    listener_ = socket(local->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(listener_, local, size) != 0 || listen(listener_, SOMAXCONN) != 0) {
        close(listener_);
        throw std::runtime_error("cannot listen on " + address_);
    }
    // The port was left at zero, so the kernel chose a free one, which has to be read back.
    getsockname(listener_, local, &size);
    port_ = ntohs(isV6 ? v6.sin6_port : v4.sin_port);
    thread_ = std::thread(&GameServer::serve, this);
}

GameServer::~GameServer() {
    // The thread polls and reads the sockets until it sees this flag, so they are closed only
    // after the join.
    stopping_ = true;
    thread_.join();
    closeClient();
    close(listener_);
}

std::string GameServer::number(std::int64_t value, int count) {
    std::string bytes;
    // Lowest byte first: number(300, 2) gives the bytes 44 and 1. Bits above the last byte asked
    // for are dropped.
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string GameServer::field(std::string_view bytes) {
    return number(std::ssize(bytes), 4).append(bytes);
}

std::string GameServer::frame(std::string_view payload) {
    return number(std::ssize(payload), 2).append(payload);
}

// Unlike in a client frame, the name's length takes four bytes here. The target "ab" with an empty
// body makes a payload of 4 + 2 + 2 + 2 = 10 bytes, and a frame of 12.
std::string GameServer::message(std::string_view target, std::string_view body, int requestId, int serverId) {
    return frame((field(target) + number(requestId, 2) + number(serverId, 2)).append(body));
}

std::string GameServer::configMembers() const {
    return fmt::format(R"("DomainAddress": "{}", "SocketPort": "{}")", address_, port_);
}

void GameServer::becomeTheGameServer() const {
    Tarvik::AppConst::DomainAddress = address_;
    Tarvik::AppConst::SocketPort = port_;
}

void GameServer::onRequest(Handler handler) {
    const std::scoped_lock lock(lock_);
    handler_ = std::move(handler);
}

void GameServer::echo() {
    onRequest([this](const Request& request) { reply(request, field(request.data)); });
}

void GameServer::send(std::string_view bytes) {
    const std::scoped_lock lock(lock_);
    while (client_ >= 0 && !bytes.empty() && !stopping_) {
        // The socket does not block, so a call may take only part of the bytes, or none with
        // EAGAIN; the loop then goes on with the rest. MSG_NOSIGNAL turns a broken connection into
        // an error, where SIGPIPE would end the process.
        const ssize_t count = ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        pollfd room{client_, POLLOUT};
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EAGAIN || poll(&room, 1, kPollMilliseconds) < 0)
            return;
    }
}

void GameServer::reply(const Request& request, std::string_view body) {
    send(message(request.name, body, request.id));
}

void GameServer::closeClient() {
    const std::scoped_lock lock(lock_);
    if (client_ >= 0) close(std::exchange(client_, -1));
    // Half a frame left by this client would otherwise be read as the start of the next one's
    // first frame.
    unparsed_.clear();
}

void GameServer::resetClient() {
    const std::scoped_lock lock(lock_);
    // With a linger time of zero, close drops unsent data and resets the connection, so the client
    // sees an error and not an orderly end.
    const linger abruptly{.l_onoff = 1, .l_linger = 0};
    setsockopt(client_, SOL_SOCKET, SO_LINGER, &abruptly, sizeof abruptly);
    closeClient();
}

std::vector<GameServer::Request> GameServer::requests() const {
    const std::scoped_lock lock(lock_);
    return requests_;
}

std::size_t GameServer::requestCount() const {
    const std::scoped_lock lock(lock_);
    return requests_.size();
}

bool GameServer::hasClient() const {
    const std::scoped_lock lock(lock_);
    return client_ >= 0;
}

// The client's socket is only touched under the lock, so another thread may close it at any time.
void GameServer::serve() {
    for (bool busy = false; !stopping_;) {
        pollfd caller{listener_, POLLIN};
        // After a round that brought requests the poll does not wait, so a client that keeps
        // sending is not slowed by 5 ms a round.
        if (poll(&caller, 1, busy ? 0 : kPollMilliseconds) > 0) acceptClient();

        const std::scoped_lock lock(lock_);
        const std::vector<Request> arrived = readRequests();
        for (const Request& request : arrived) {
            // Recorded before the handler runs, so a handler that asks for the count finds its own
            // request included.
            requests_.push_back(request);
            if (handler_) handler_(request);
        }
        busy = !arrived.empty();
    }
}

void GameServer::acceptClient() {
    const std::scoped_lock lock(lock_);
    closeClient();
    client_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    const int on = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ++connections_;
}

std::vector<GameServer::Request> GameServer::readRequests() {
    if (client_ < 0 || deaf_) return {};
    char bytes[1 << 17];
    const ssize_t count = recv(client_, bytes, sizeof bytes, 0);
    // Zero bytes mean that the client has closed its side; EAGAIN only means that nothing is
    // waiting.
    if (count == 0 || (count < 0 && errno != EAGAIN)) closeClient();
    if (count <= 0) return {};
    unparsed_.append(bytes, static_cast<std::size_t>(count));

    std::vector<Request> arrived;
    std::string_view rest = unparsed_;
    // A frame may arrive in pieces: one that announces 300 bytes stays in the buffer until 302 are
    // there.
    while (rest.size() >= 2 && rest.size() >= 2 + shortAt(rest, 0)) {
        const std::size_t size = 2 + shortAt(rest, 0);
        arrived.push_back(parseRequest(rest.substr(0, size)));
        rest.remove_prefix(size);
    }
    // The view points into this string, so the parsed bytes are erased only after the loop.
    unparsed_.erase(0, unparsed_.size() - rest.size());
    return arrived;
}

}  // namespace Testing
