/// Zip archives, read from memory or from a file, and written in memory.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct zip;

namespace Engine {

struct ZipEntryInfo {
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t compressedSize = 0;
};

/// Reads the entries of an archive, from any thread. Errors name the archive by its label.
class ZipArchive {
public:
    /// The most that one entry may unpack to, since it is held in memory whole.
    static constexpr std::uint64_t kLargestEntryBytes = 64 * 1024 * 1024;

    ZipArchive(std::string bytes, std::string label);
    /// Keeps the file open, and holds only its directory in memory.
    explicit ZipArchive(std::string path);

    const std::string& label() const { return label_; }
    std::vector<std::string> entryNames() const;
    std::optional<ZipEntryInfo> findIgnoringCase(const std::string& entryName) const;

    /// Throws when the entry is missing, does not match its checksum, or unpacks to more than it claims or than
    /// `kLargestEntryBytes`.
    std::string read(const std::string& entryName) const;
    /// The same through the caller's block, onto the end of `bytes`.
    void append(const std::string& entryName, std::span<char> block, std::string& bytes) const;

private:
    std::string bytes_;
    std::string label_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
    mutable std::mutex mutex_;
};

struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// Deflates at level 9. Without a date, the same entries give the same bytes whenever and wherever they are packed.
std::string makeZip(const std::vector<ZipEntry>& entries, std::optional<std::time_t> date = std::nullopt);

}  // namespace Engine
