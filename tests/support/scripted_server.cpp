/*
 * Runs a cpp-httplib server on a listener thread and passes its GET and POST requests to one
 * function, which records each and picks a handler by path prefix. Routes, recorded requests and
 * the stop flag share one mutex, because tests use them while worker threads serve. Handlers run
 * outside that lock, so they may call pause or set routes. The destructor wakes paused handlers
 * before it joins the listener, which would otherwise wait for them.
 */
#include "support/scripted_server.h"

#include <algorithm>
#include <chrono>

#include <httplib.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

#ifdef __SANITIZE_THREAD__
// The server library is built without the sanitizer, which therefore misses the guards of its local statics.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n";
}
#endif

namespace Testing {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr std::size_t kThreads = 32;  // a connection holds one for as long as it is open

// Undoes form encoding: "a%2Bb+c" becomes "a+b c". A percent sign must be followed by two
// hexadecimal digits.
std::string decoded(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        result += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    return result;
}

}  // namespace

ScriptedServer::Form ScriptedServer::Request::form() const {
    Form fields;
    // The body is split before it is decoded, so an encoded "&" or "=" stays part of its value:
    // "a=1&b&c=x%3Dy" gives a = "1" and c = "x=y", and "b", which has no sign, is left out.
    for (const std::string_view field : Engine::split(body, '&')) {
        const std::size_t sign = field.find('=');
        if (sign != field.npos) fields.emplace_back(decoded(field.substr(0, sign)), decoded(field.substr(sign + 1)));
    }
    return fields;
}

ScriptedServer::ScriptedServer() : server_(std::make_unique<httplib::Server>()) {
    const auto handler = [this](const auto& request, auto& response) { handle(request, response); };
    // An idle connection gives its worker thread back after a second.
    server_->Get(".*", handler).Post(".*", handler).set_keep_alive_timeout(1).set_tcp_nodelay(true);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };

    // Binding apart from listening makes the port known before the thread starts.
    port_ = server_->bind_to_any_port(kLoopback);
    if (port_ < 0) throw Engine::Error("no free port on the loopback address");
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();  // stopping it any sooner would be missed
}

ScriptedServer::~ScriptedServer() {
    {
        // The flag changes under the lock so that a handler cannot test it, find it false and then
        // miss the wake-up.
        const std::scoped_lock lock(lock_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    listener_.join();
}

std::string ScriptedServer::url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", kLoopback, port_, path);
}

// A prefix that already has a handler gets the new one. A request already being answered keeps its
// own copy of the old one.
void ScriptedServer::on(const std::string& prefix, Handler handler) {
    const std::scoped_lock lock(lock_);
    routes_[prefix] = std::move(handler);
}

void ScriptedServer::reply(const std::string& prefix, std::string body, int status) {
    on(prefix, [body = std::move(body), status](const auto&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "text/plain");
    });
}

void ScriptedServer::stall(const std::string& prefix) {
    on(prefix, [this](const auto&, auto&) { pause(); });
}

void ScriptedServer::serveFolder(const std::string& prefix, std::string folder) {
    on(prefix, [prefix, folder = std::move(folder)](const httplib::Request& request, httplib::Response& response) {
        // With prefix "/files/" and folder "/tmp/x", the path "/files/a.txt" leads to
        // "/tmp/x/a.txt".
        const std::string file = folder + "/" + request.path.substr(prefix.size());
        if (Engine::Files::isFile(file))
            response.set_content(Engine::Files::read(file), "application/octet-stream");
        else
            response.status = 404;
    });
}

bool ScriptedServer::pause(double seconds) {
    std::unique_lock lock(lock_);
    // wait_for returns the value of the condition, so it is true when the server stops and false
    // when the time runs out; the result is the reverse.
    return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

std::vector<ScriptedServer::Request> ScriptedServer::requests(const std::string& prefix) const {
    const std::scoped_lock lock(lock_);
    std::vector<Request> found = requests_;
    // This compares the target, query included, whereas routes are matched against the path alone.
    std::erase_if(found, [&prefix](const Request& request) { return !request.target.starts_with(prefix); });
    return found;
}

void ScriptedServer::handle(const httplib::Request& request, httplib::Response& response) {
    Request seen{request.method, request.target, request.body, {}};
    for (const auto& [name, value] : request.headers) seen.headers[Engine::lowerCased(name)] = value;

    Handler handler;
    {
        const std::scoped_lock lock(lock_);
        // Recorded before the handler runs, so a test can see a request that is still stalled.
        requests_.push_back(std::move(seen));
        // For "/a/b/c", the routes "/a" and "/a/b" both match in that order, and the later one
        // stays.
        for (const auto& [prefix, routed] : routes_)  // of two prefixes of one path, the longer sorts last
            if (request.path.starts_with(prefix)) handler = routed;
    }
    if (handler)
        handler(request, response);
    else
        response.status = 404;
}

ScriptedServer::Handler untold(std::string body, std::size_t chunkBytes) {
    // A body of 10 bytes in chunks of 4 goes out as 4, 4 and 2. The size must be above zero, since
    // the loop advances by it.
    return [body = std::move(body), chunkBytes](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream", [body, chunkBytes](std::size_t, auto& sink) {
            for (std::size_t sent = 0; sent < body.size(); sent += chunkBytes)
                sink.write(body.data() + sent, std::min(chunkBytes, body.size() - sent));
            sink.done();
            return true;
        });
    };
}

}  // namespace Testing
