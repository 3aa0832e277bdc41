/*
 * Starts nginx in a temporary folder with a configuration written for a port that was free a
 * moment before, and waits until it listens. If it does not come up, the next try takes a new
 * port. The files it serves lie under www in that folder, so a new offer takes effect without a
 * restart.
 */
#include "support/nginx.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/scope_exit.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr char kProgram[] = "/usr/sbin/nginx";  // not on an ordinary user's path
constexpr int kStarts = 3;                      // another test may take the port first
constexpr std::chrono::seconds kStartTime{10};

// One process, which keeps its user and leaves no worker behind when it is killed.
constexpr char kConfiguration[] = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
    access_log off;
    sendfile on;
    client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp; uwsgi_temp_path temp; scgi_temp_path temp;
    server {{
        listen 127.0.0.1:{}{};
        root www;
        location /server_config/ {{ error_page 405 =200 /config.json; return 405; }}
        location /app_log {{ return 204; }}
    }}
}}
)";
// Goes right behind the port in the listen line, whose own semicolon ends the last directive here.
// Both paths are relative to the folder of the configuration.
constexpr char kTls[] = " ssl; ssl_certificate certificate.pem; ssl_certificate_key key.pem";

// nginx reads both files as it starts, so they must be made before the first try.
void makeCertificate(const TempFolder& folder) {
    Process openssl("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                folder / "key.pem", "-out", folder / "certificate.pem"});
    if (const Outcome made = openssl.wait(); made.status != 0) throw Error("cannot make a certificate: {}", made.err);
}

}  // namespace

int freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is given up on return, so another process may take it before the caller binds it.
    const ScopeExit release([probe] { close(probe); });
    // The port stays zero, which lets the kernel choose one.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(probe, generic, size) != 0 || getsockname(probe, generic, &size) != 0)
        throw Error("no free port on the loopback address");
    return ntohs(address.sin_port);
}

Nginx::Nginx(Scheme scheme) : scheme_(scheme) {
    if (scheme_ == Scheme::Https) makeCertificate(folder_);
    for (int i = 0; i < kStarts; ++i)
        if (start()) return;
    // The error log goes to stderr, so this text is what the last try itself reported.
    throw Error("nginx did not start: {}", process_->wait(0).err);
}

bool Nginx::start() {
    port_ = freePort();
    const std::string file =
        folder_.write("nginx.conf", fmt::format(kConfiguration, port_, scheme_ == Scheme::Https ? kTls : ""));
    process_ = std::make_unique<Process>(kProgram, Arguments{"-p", folder_.path(), "-c", file, "-e", "stderr"});

    // It writes this file once it listens.
    const auto deadline = std::chrono::steady_clock::now() + kStartTime;
    // A try that never listens ends only at the deadline, so three failed ones take about 30
    // seconds.
    while (!Files::isFile(folder_ / "nginx.pid")) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string Nginx::url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme_ == Scheme::Https ? "https" : "http", port_, path);
}

// The configuration sends this file for every request below /server_config/, whatever its method:
// the location returns 405, and its error page turns that into a 200 with the file. The further
// members go inside "data", and the comma before them is written only when there are any, since
// JSON allows none at the end.
void Nginx::offer(std::string_view version, std::string_view members) const {
    folder_.write("www/config.json",
                  fmt::format(R"({{"errorno": 0, "data": {{"UpdateUrl": "{}", "ResUpdateVersion": "{}"{}{}}}}})",
                              updateUrl(), version, members.empty() ? "" : ", ", members));
}

Arguments Nginx::options() const {
    return {"--set", "UpdateMode=true",
            "--set", "WebUrl=" + url("/server_config"),
            "--set", "OssWebUrl=" + url("/app_log")};
}

}  // namespace Testing
