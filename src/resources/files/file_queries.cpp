/*
 * Answers questions about paths: whether they exist, how large they are and which files a folder
 * holds. The existence checks go through statusOf, which does not throw for file system errors,
 * and the other queries build on them, so a missing path gets a plain 0, false or empty answer.
 * Listings run inside guarded and come from the shared Listing and filesBelow helpers.
 */
#include <fnmatch.h>

#include <algorithm>
#include <utility>

#include "engine/core/text.h"
#include "framework/prelude.h"
#include "resources/files/file_tool.h"
#include "resources/files/guarded.h"

namespace Tarvik::FileTool {
namespace {

namespace fs = std::filesystem;
using namespace Detail;

// The error code is dropped, so a path that cannot be examined counts as neither file nor folder.
// A zero byte is caught first, since the system would read "a\0b" as "a" and answer for another
// path.
fs::file_status statusOf(const std::string& path) {
    std::error_code ignored;
    return path.find('\0') == std::string::npos ? fs::status(path, ignored) : fs::file_status(fs::file_type::not_found);
}

// The result is absolute, with ".." resolved by text alone: "x/../y" becomes "y" under the current
// folder, whether or not "x" is a link.
fs::path fullPathOf(const std::string& path) {
    return fs::absolute(checkedPath(path)).lexically_normal();
}

/// Only '*' and '?' are special, and "*.*" also takes names without a point.
bool matches(const fs::path& file, std::string_view pattern) {
    if (pattern == "*.*") return true;
    // Backslashes are doubled first; the other way round, the ones added before "[" would be
    // doubled too. "a[1].*" becomes "a\[1].*" and matches the literal bracket.
    const std::string escaped = replaced(replaced(pattern, "\\", "\\\\"), "[", "\\[");
    return fnmatch(escaped.c_str(), file.filename().c_str(), 0) == 0;
}

}  // namespace

// fileName is declared before fileSize, so it is already filled when GetFileSize reads it.
// Swapping the two declarations would break this.
FileInfoEx::FileInfoEx(std::string path) : fileName(std::move(path)), fileSize(GetFileSize(fileName)) {}

std::int32_t FileInfoEx::CompareTo(const FileInfoEx& other) const {
    // The larger file compares as smaller: sizes 10 and 3 give -1. Names play no part, so
    // different files of equal size compare as 0.
    if (fileSize == other.fileSize) return 0;
    return fileSize > other.fileSize ? -1 : 1;
}

bool IsDirectoryExits(const std::string& path) {
    return fs::is_directory(statusOf(path));
}

bool IsFileExists(const std::string& path) {
    const fs::file_status status = statusOf(path);
    // Whatever exists and is not a folder counts as a file, and links are judged by their target.
    return fs::exists(status) && !fs::is_directory(status);
}

bool IsAbsolutePath(std::string_view path) {
    return path.find("://") != std::string_view::npos;
}

std::string AdjustPath(std::string_view path) {
    // Backslashes are turned first, so that a doubled one becomes "//" and is then reduced as
    // well.
    return replaced(replaced(path, "\\", "/"), "//", "/");
}

std::int64_t GetFileSize(const std::string& path) {
    // A missing file and an empty one both give 0; the missing one is not recorded as a failure.
    if (!IsFileExists(path)) return 0;
    return guarded("GetFileSize", [&] { return static_cast<std::int64_t>(fs::file_size(path)); });
}

std::optional<PathInfo> GetFileInfo(const std::string& path) {
    return guarded("GetFileInfo", [&]() -> std::optional<PathInfo> {
        const fs::path file = fullPathOf(path);
        // A missing file still gives a PathInfo, with exists false and size 0.
        return PathInfo{file.filename(), file, IsFileExists(file), GetFileSize(file)};
    });
}

PathInfo GetParentDirectoryInfo(const std::string& path) {
    const fs::path parent = fullPathOf(path).parent_path();
    // The size is left at its default of 0 for a folder.
    return {parent.filename(), parent, IsDirectoryExits(parent)};
}

std::vector<FileInfoEx> GetAllFileInfoEx(const std::string& path, std::string_view patterns, SearchOption option) {
    std::vector<FileInfoEx> found;
    if (IsFileExists(path)) {
        // For a single file the patterns are not wildcards: apart from "*", the text has to occur
        // somewhere in the path as it stands.
        if (patterns == "*" || path.find(patterns) != std::string::npos) found.emplace_back(path);
    } else if (IsDirectoryExits(path)) {
        const auto files = guarded("GetAllFileInfoEx", [&] {
            return option == SearchOption::AllDirectories ? filesBelow(path) : Listing(path).files;
        });
        // A file that fits two patterns is listed twice: "a.txt" under "*.txt|a*" appears once for
        // each.
        for (const auto& pattern : split(patterns, '|'))
            for (const fs::path& file : files)
                if (matches(file, pattern)) found.emplace_back(file);
    }
    return found;
}

bool GetAllFileList(const std::string& folder, std::vector<std::string>& files) {
    // A missing folder is an empty one here: nothing is added and the answer is true.
    if (!IsDirectoryExits(folder)) return true;
    return guarded("GetAllFileList", [&] {
        const Listing listing(folder);
        for (const fs::path& file : listing.files) files.push_back(AdjustPath(file.native()));
        for (const fs::path& subfolder : listing.folders) GetAllFileList(subfolder, files);
        return true;
    });
}

}  // namespace Tarvik::FileTool
