/// An HTTP server on a free loopback port that answers as a test tells it to, and remembers what it was asked.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
struct Request;
struct Response;
class Server;
}  // namespace httplib

namespace Testing {

/// Routes are prefixes of the path; the longest one wins, and a path without one gets 404. They may be set at any time.
class ScriptedServer {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        /// The body's fields, decoded and in order.
        Form form() const;

        std::string method;
        std::string target;  // the path and query as they were sent
        std::string body;
        std::map<std::string, std::string> headers;  // names in lower case
    };

    /// Runs on one of the server's threads. Include <httplib.h> to write one.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    ScriptedServer();
    ~ScriptedServer();

    std::string url(const std::string& path = {}) const;

    void on(const std::string& prefix, Handler handler);
    void reply(const std::string& prefix, std::string body, int status = 200);
    /// Takes the request and says nothing.
    void stall(const std::string& prefix);
    /// The files below a folder, whole or in ranges.
    void serveFolder(const std::string& prefix, std::string folder);

    /// For handlers: blocks until the server stops, or for that long. False when it stops.
    bool pause(double seconds = 600);

    /// Those so far whose target begins with `prefix`, oldest first.
    std::vector<Request> requests(const std::string& prefix = {}) const;

private:
    void handle(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread listener_;

    mutable std::mutex lock_;  // guards all below
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, Handler> routes_;
    std::vector<Request> requests_;
};

/// Answers with the body in chunks of at most `chunkBytes`, and so without stating its length.
ScriptedServer::Handler untold(std::string body, std::size_t chunkBytes = SIZE_MAX);

}  // namespace Testing
