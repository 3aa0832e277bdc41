/// Whole folders as values, for comparing them.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/md5.h"

namespace Testing {

/// The MD5 of each file by its path below a folder.
using FolderContents = std::map<std::string, std::string>;

/// Empty for a missing folder.
inline FolderContents contentsOf(const std::filesystem::path& folder) {
    FolderContents contents;
    if (!std::filesystem::exists(folder)) return contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            contents[entry.path().lexically_relative(folder)] = Engine::md5OfFile(entry.path());
    return contents;
}

inline void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::remove_all(to);
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

}  // namespace Testing
