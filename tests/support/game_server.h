/// A game server on a free loopback port, written from docs/wire-format.md; it shares no code with the client.
///
///     GameServer server;
///     server.onRequest([&](const auto& request) { server.reply(request, GameServer::field("welcome")); });
///     game.configure(server.configMembers());  // or, in the test's own world, server.becomeTheGameServer()
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Testing {

/// It serves one client at a time: a new connection replaces the old one. Any thread may call it.
class GameServer {
public:
    struct Request {
        std::string name;
        std::uint16_t id = 0;
        std::string data;
        std::chrono::steady_clock::time_point arrival;
    };

    /// Runs on the server's thread.
    using Handler = std::function<void(const Request&)>;

    /// Throws when the machine has no such address.
    explicit GameServer(std::string address = "127.0.0.1");
    ~GameServer();

    /// `count` bytes, little-endian.
    static std::string number(std::int64_t value, int count);
    /// A string of a body, behind its 32-bit length.
    static std::string field(std::string_view bytes);
    static std::string frame(std::string_view payload);
    /// A whole frame.
    static std::string message(std::string_view target, std::string_view body = {}, int requestId = 0,
                               int serverId = 0);

    int port() const { return port_; }
    /// The members of a server configuration that name this server.
    std::string configMembers() const;
    /// The same for this process.
    void becomeTheGameServer() const;

    void onRequest(Handler handler);
    /// Answers each request with its own data as a field.
    void echo();

    /// Blocks while the client's window is full. Without a client the bytes are lost.
    void send(std::string_view bytes);
    /// Under the request's own name.
    void reply(const Request& request, std::string_view body);

    void closeClient();
    void resetClient();
    /// While deaf, it leaves what the client sends unread.
    void setDeaf(bool deaf) { deaf_ = deaf; }

    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    /// How many connections it has accepted.
    int connections() const { return connections_; }
    bool hasClient() const;

private:
    void serve();
    void acceptClient();
    std::vector<Request> readRequests();

    std::string address_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> deaf_ = false;
    std::atomic<int> connections_ = 0;
    std::thread thread_;

    mutable std::recursive_mutex lock_;  // guards all below
    int client_ = -1;
    std::string unparsed_;
    Handler handler_;
    std::vector<Request> requests_;
};

}  // namespace Testing
