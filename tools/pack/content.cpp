/*
 * Reads a content folder into memory and gathers what is wrong with it, so that the caller can
 * raise all faults as one error at the end.
 */
#include "pack/content.h"

#include <algorithm>

#include <fmt/format.h>
#include <utf8.h>

#include "engine/assets/zip.h"
#include "engine/core/error.h"
#include "engine/core/files.h"

namespace Tarvik::Pack {
namespace {

namespace fs = std::filesystem;

bool fitsFileList(const std::string& path) {
    // The byte is taken as unsigned, since a signed one would put the bytes of "é" below the space
    // and refuse the name.
    const auto breaksLine = [](unsigned char c) { return c < ' ' || c == '|' || c == '\\'; };
    return utf8::is_valid(path.begin(), path.end()) && std::ranges::none_of(path, breaksLine);
}

}  // namespace

void Faults::throwIfAny() const {
    // The text goes in as an argument, so braces in a file name are not read as a format.
    if (!lines_.empty()) throw Error("{}", fmt::join(lines_, "\n"));
}

bool checkBundledSize(const std::string& path, std::size_t size, Faults& faults) {
    if (size <= ZipArchive::kLargestEntryBytes) return true;
    faults.add("{}: {} bytes, but a file in a bundle may hold at most {} ({} MiB)", path, size,
               ZipArchive::kLargestEntryBytes, ZipArchive::kLargestEntryBytes >> 20);
    return false;
}

FileSet readFolder(const fs::path& root, std::string_view folder, Faults& faults) {
    FileSet files;
    if (!fs::exists(root / folder)) return files;

    for (fs::recursive_directory_iterator entry(root / folder), end; entry != end; ++entry) {
        const std::string path = entry->path().lexically_relative(root).generic_string();
        // Comes before the other checks: a hidden folder is skipped with all it holds, and its
        // names cause no faults.
        if (entry->path().filename().native().starts_with('.'))
            entry.disable_recursion_pending();
        else if (!fitsFileList(path))
            faults.add("{}: a name must be UTF-8 without '|', '\\' or control characters", path);
        else if (entry->is_regular_file())
            files.emplace(path, Files::read(entry->path()));
        else if (!entry->is_directory() || entry->is_symlink())
            faults.add("{}: neither a file nor a plain folder", path);
    }
    return files;
}

}  // namespace Tarvik::Pack
