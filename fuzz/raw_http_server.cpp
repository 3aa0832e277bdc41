/*
 * Serves one connection at a time on a thread of its own, with a reply that the current responder
 * makes from the request's head. The thread polls in short waits, so that it notices the
 * destructor's flag without being woken. The responder and the count of requests are shared with
 * the caller's thread under one lock, so replies can be changed while the server runs.
 */
#include "raw_http_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/net/transfer.h"
#include "support/frames.h"

namespace Fuzz {
namespace {

constexpr int kPollMilliseconds = 5;
constexpr int kMostPolls = 200;  // a client that says nothing for a second is given up
constexpr std::size_t kMostRequestBytes = 1 << 16;

bool awaitReadable(int socket) {
    pollfd caller{socket, POLLIN, 0};
    // A hang-up also makes poll return more than 0; the recv that follows then tells. The stop
    // flag is not looked at here, so the destructor may have to wait for a silent client.
    for (int polls = 0; polls < kMostPolls; ++polls)
        if (poll(&caller, 1, kPollMilliseconds) > 0) return true;
    return false;
}

void sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only a part, hence the loop. MSG_NOSIGNAL turns a client that has gone
        // into an error, where SIGPIPE would end the process.
        const ssize_t count = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace

RawHttpServer::RawHttpServer() {
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, "127.0.0.1", &local.sin_addr);
    socklen_t size = sizeof local;
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&local), size) != 0 || listen(listener_, SOMAXCONN) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        close(listener_);
        throw std::runtime_error("cannot listen on the loopback address");
    }
    // The port was left at 0, which lets the system choose a free one; this reads back which it
    // was.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &size);
    port_ = ntohs(local.sin_port);
    thread_ = std::thread(&RawHttpServer::serve, this);
}

RawHttpServer::~RawHttpServer() {
    stopping_ = true;
    // The thread must have ended before the listener is closed, or it could poll a number that the
    // system has given to another file.
    thread_.join();
    close(listener_);
}

std::string RawHttpServer::url() const {
    return fmt::format("http://127.0.0.1:{}/", port_);
}

void RawHttpServer::answer(std::vector<std::string> replies) {
    answer([replies = std::move(replies), next = std::size_t{0}](const std::string&) mutable {
        return next < replies.size() ? replies[next++] : std::string();
    });
}

void RawHttpServer::answer(Responder responder) {
    const std::scoped_lock lock(lock_);
    responder_ = std::move(responder);
    requests_ = 0;
}

std::size_t RawHttpServer::requests() const {
    const std::scoped_lock lock(lock_);
    return requests_;
}

void RawHttpServer::serve() {
    while (!stopping_) {
        pollfd caller{listener_, POLLIN, 0};
        if (poll(&caller, 1, kPollMilliseconds) <= 0) continue;
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        answerOne(client);
        close(client);
    }
}

// Only a request's head is read, since the client sends nothing else; with nothing left unread, closing the connection
// cannot reset it before the reply has arrived.
void RawHttpServer::answerOne(int client) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMostRequestBytes &&
           awaitReadable(client)) {
        char bytes[4096];
        const ssize_t count = recv(client, bytes, sizeof bytes, 0);
        // A client that leaves before its head is complete gets no reply and is not counted.
        if (count <= 0) return;
        request.append(bytes, static_cast<std::size_t>(count));
    }

    std::string reply;
    {
        const std::scoped_lock lock(lock_);
        ++requests_;
        // This runs under the lock, so a responder must not call answer or requests, which would
        // deadlock.
        if (responder_) reply = responder_(request);
    }
    sendAll(client, reply);
}

bool awaitIdleClient(const RawHttpServer& server, double seconds) {
    const std::shared_ptr<Engine::Transfer> last = Engine::Transfer::start({.url = server.url() + "idle"});
    // isDone alone is not enough: a use count of 1 means that only last still holds the transfer.
    // This request is counted by the server and uses up a reply like any other.
    return Testing::waitUntil([&] { return last->isDone() && last.use_count() == 1; }, seconds);
}

}  // namespace Fuzz
