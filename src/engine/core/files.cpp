/*
 * Reads, writes and replaces whole files through POSIX calls, turning failures into Error with the
 * path and the system's reason. The exception is writeFailure, which hands its error back as a
 * code. Descriptors are closed on each way out, by a ScopeExit, by Appender's destructor or
 * directly after opening. The calls that interrupted signals may cut short, read and write, are
 * repeated.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/scope_exit.h"

namespace Engine::Files {
namespace {

// Reads errno, so it must come straight after the failed call, before another can overwrite it.
[[noreturn]] void fail(std::string_view verb, const std::string& path) {
    throw Error("cannot {} {}: {}", verb, path, std::generic_category().message(errno));
}

constexpr mode_t kReadWrite = 0666;

int openFile(const std::string& path, int flags) {
    // O_CLOEXEC keeps the descriptor out of programs that this process starts. The mode counts
    // only when a file is created, and the umask narrows it.
    const int file = ::open(path.c_str(), flags | O_CLOEXEC, kReadWrite);
    if (file < 0) fail("open", path);
    return file;
}

void writeAll(int file, std::string_view bytes, const std::string& path) {
    // The system may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
    // other 6.
    while (!bytes.empty()) {
        const ssize_t count = ::write(file, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            fail("write", path);
    }
}

}  // namespace

bool isFile(const std::string& path) {
    struct stat status{};
    // Links are followed, so one to a regular file counts. A path that can't be examined answers
    // false.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string read(const std::string& path) {
    return read(path, std::numeric_limits<std::uint64_t>::max());
}

std::string read(const std::string& path, std::uint64_t mostBytes) {
    const int file = openFile(path, O_RDONLY);
    const ScopeExit close([file] { ::close(file); });
    const auto tooLong = [&] { return Error("{} is longer than the {} bytes that may be read", path, mostBytes); };

    // A file may say nothing of its size (a pipe) or grow while it is read, so the count is checked as it goes too.
    struct stat status{};
    // Refuses a file known to be too long before reading any of it. One of exactly mostBytes is
    // accepted.
    if (::fstat(file, &status) == 0 && std::cmp_greater(status.st_size, mostBytes)) throw tooLong();
    std::string bytes;
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t count = ::read(file, block.data(), block.size());
        if (count == 0) return bytes;
        if (count > 0) {
            // Checked before appending, so the result never grows past the limit.
            if (std::cmp_greater(bytes.size() + static_cast<std::size_t>(count), mostBytes)) throw tooLong();
            bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            fail("read", path);
        }
    }
}

void write(const std::string& path, std::string_view bytes, WriteMode mode) {
    const int file = openFile(path, O_WRONLY | O_CREAT | (mode == WriteMode::Append ? O_APPEND : O_TRUNC));
    const ScopeExit close([file] { ::close(file); });
    writeAll(file, bytes, path);
}

// If opening throws, the destructor does not run, and there is no descriptor to close.
Appender::Appender(const std::string& path, WriteMode mode)
    : path_(path), file_(openFile(path, O_WRONLY | O_CREAT | (mode == WriteMode::Append ? O_APPEND : O_TRUNC))) {}

Appender::~Appender() {
    ::close(file_);
}

void Appender::write(std::string_view bytes) {
    writeAll(file_, bytes, path_);
}

// Makes an empty file that the caller then owns, named after the path, the process and a counter:
// "a.txt" with ".tmp" in process 812 gives "a.txt.812-0.tmp" at first. The counter is atomic, so
// threads draw different numbers.
std::string createBeside(const std::string& path, std::string_view ending) {
    static std::atomic<std::uint32_t> made{0};
    for (;;) {
        std::string name = fmt::format("{}.{}-{}{}", path, ::getpid(), made++, ending);
        // O_EXCL makes the check and the creation one step: a name that already exists fails with
        // EEXIST instead of being opened.
        const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadWrite);
        if (file >= 0) {
            ::close(file);
            return name;
        }
        // One that a killed process of the same number left is passed over.
        if (errno != EEXIST) fail("create", name);
    }
}

// Finds out by trying, and creates the folder if needed. With no file name it makes a temporary
// file and removes it; a named file is created if absent and left there, and as it is opened
// without truncation its contents survive.
std::error_code writeFailure(const std::string& folder, const std::string& file) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) return failure;
    std::string path = (std::filesystem::path(folder) / (file.empty() ? ".written-XXXXXX" : file)).native();
    // mkostemp writes the chosen name over the X's, so path holds the real name for the removal
    // below.
    const int opened = file.empty() ? ::mkostemp(path.data(), O_CLOEXEC)
                                    : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (opened < 0) return {errno, std::generic_category()};
    ::close(opened);
    if (file.empty()) std::filesystem::remove(path, failure);
    return failure;
}

void replaceAtomically(const std::string& path, std::string_view bytes) {
    // Beside the target, because a rename is atomic only within one file system.
    const std::string draft = fmt::format("{}.{}.tmp", path, ::getpid());
    try {
        write(draft, bytes);
        // Flushed before the rename, or a crash could leave the final name on contents that had
        // not reached the disk.
        flushToDisk(draft);
        if (std::rename(draft.c_str(), path.c_str()) != 0) fail("replace", path);
    } catch (const Error&) {
        ::unlink(draft.c_str());
        throw;
    }
}

void flushToDisk(const std::string& path) {
    const int file = openFile(path, O_RDONLY);
    const ScopeExit close([file] { ::close(file); });
    if (::fsync(file) != 0) fail("flush", path);
}

}  // namespace Engine::Files
