/// What the file tool's source files share: the rule that a failure is recorded instead of thrown.
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tarvik::FileTool::Detail {

void remember(std::string_view operation, const std::exception& error);
void rememberAndLog(std::string_view operation, const std::exception& error);

/// The result of `work`, or false, nothing or 0 when it throws.
template <class Work>
std::invoke_result_t<Work> guarded(std::string_view operation, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        rememberAndLog(operation, error);
        return {};
    }
}

/// Throws for an empty path, and for one that the system would cut short at a zero byte.
std::filesystem::path checkedPath(const std::string& path);

/// A folder's entries by name. A link counts as a file, so that no walk leaves the tree or goes round in circles.
struct Listing {
    explicit Listing(const std::filesystem::path& folder);

    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders;
};

/// Every file below the folder: its own, then those of each subfolder.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

}  // namespace Tarvik::FileTool::Detail
