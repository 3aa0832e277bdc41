/// A content folder as the packer reads it, and the faults it finds there.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "framework/prelude.h"

namespace Tarvik::Pack {

/// The bytes of files by their paths, which are relative and written with '/'.
using FileSet = std::map<std::string, std::string>;

/// Faults are gathered, so that one run names them all.
class Faults {
public:
    template <class... Args>
    void add(fmt::format_string<Args...> format, Args&&... args) {
        lines_.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    /// One error with a line for each fault.
    void throwIfAny() const;

private:
    std::vector<std::string> lines_;
};

/// Names a file as a fault when it is larger than a bundle may hold of one file, which the program reads whole;
/// true when it fits.
bool checkBundledSize(const std::string& path, std::size_t size, Faults& faults);

/// Every file below `root / folder` that is not hidden, by its path from `root`. A missing folder is an empty one.
FileSet readFolder(const std::filesystem::path& root, std::string_view folder, Faults& faults);

}  // namespace Tarvik::Pack
