/// Whole-file reads and durable writes. Every failure is an `Error` that names the path and the cause.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine::Files {

bool isFile(const std::string& path);

std::string read(const std::string& path);
/// Fails when the file is longer than `mostBytes`; one whose size says so is not read at all.
std::string read(const std::string& path, std::uint64_t mostBytes);

enum class WriteMode { Replace, Append };

/// Writes in place; the folder must exist.
void write(const std::string& path, std::string_view bytes, WriteMode mode = WriteMode::Replace);

/// A file kept open for bytes that arrive piece by piece, each put after the last.
class Appender {
public:
    /// Creates the file when it is missing, and empties it first to replace it; the folder must exist.
    explicit Appender(const std::string& path, WriteMode mode = WriteMode::Append);
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;
    ~Appender();

    void write(std::string_view bytes);

private:
    std::string path_;
    int file_;
};

/// Creates an empty file beside `path` under a name that no file had: `path`, a number of its own and `ending`. Returns
/// that name. The folder must exist.
std::string createBeside(const std::string& path, std::string_view ending);

/// Creates the folder and a file in it, as a writer will, and says what refused; nothing when both could be made. The
/// file is the one named, which is kept, or a probe that goes again.
std::error_code writeFailure(const std::string& folder, const std::string& file = {});

/// Afterwards the file holds all the new bytes, or, if the process or the power fails first, all the old ones.
void replaceAtomically(const std::string& path, std::string_view bytes);

/// Returns once a file's bytes, or a folder's entries, are on the disk.
void flushToDisk(const std::string& path);

}  // namespace Engine::Files
