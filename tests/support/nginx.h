/// A real web server on a free loopback port, as configuration server, update server and log server of a game.
///
///     Nginx nginx;
///     Pack::pack(content, nginx.folderOf("1.0.1"), {.version = "1.0.1"});
///     nginx.offer("1.0.1");
///     game.run(nginx.options());
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/process.h"
#include "support/temp_folder.h"

namespace Testing {

class Nginx {
public:
    /// Over HTTPS it shows a certificate that it has signed itself, and that no client should trust.
    enum class Scheme { Http, Https };

    explicit Nginx(Scheme scheme = Scheme::Http);

    std::string url(const std::string& path = {}) const;
    std::string updateUrl() const { return url("/update"); }

    /// Where the files of a version, such as "1.0.1" or "1.0.1_lowres", go.
    std::string folderOf(const std::string& version) const { return folder_ / ("www/update/" + version); }

    /// Answers configuration requests with this version and these further members of "data", like `"IsAudit": "1"`.
    void offer(std::string_view version, std::string_view members = {}) const;

    /// The program's options that switch the hot update on and point it here.
    Arguments options() const;

private:
    bool start();

    Scheme scheme_;
    TempFolder folder_;
    int port_ = 0;
    std::unique_ptr<Process> process_;
};

/// A loopback port on which nothing listened a moment ago.
int freePort();

}  // namespace Testing
