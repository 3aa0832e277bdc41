/// A disk that is as good as full: while it lives, no file of this process or of the programs it starts may grow
/// past a size. A write that would take one further fails with "File too large", whoever the user is.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace Testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);  // which would end the writer; ignored, it stays so in a started program
        const rlimit limit{static_cast<rlim_t>(bytes), before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

}  // namespace Testing
