/// An HTTP server on a free loopback port that answers each request with bytes of the caller's choice, however wrong
/// they are, and then closes the connection.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Fuzz {

class RawHttpServer {
public:
    RawHttpServer();
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    /// With a closing "/".
    std::string url() const;

    /// Takes the head of a request and gives the whole reply. It runs on the server's thread.
    using Responder = std::function<std::string(const std::string& request)>;

    /// Each request gets the next of these replies; past the last one the connection closes without a word. Starts
    /// the count of requests anew.
    void answer(std::vector<std::string> replies);
    void answer(Responder responder);
    std::size_t requests() const;

private:
    void serve();
    void answerOne(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;

    mutable std::mutex lock_;  // guards all below
    Responder responder_;
    std::size_t requests_ = 0;
};

/// The game's HTTP client lets go of an exchange on its own thread, just after the game has seen it end. A request made
/// after the others ends after theirs; once the client has let go of that one too, nothing of theirs is left. False
/// when that takes longer than the wall-clock seconds given.
bool awaitIdleClient(const RawHttpServer& server, double seconds);

}  // namespace Fuzz
