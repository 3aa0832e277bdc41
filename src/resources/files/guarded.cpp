/*
 * Keeps the latest failure of the file tool in one optional that each new failure overwrites, and
 * supplies the path check and the folder walks. guarded() hands a caught exception to
 * rememberAndLog, which records it through remember first because the logged text is read back
 * from that record.
 */
#include "resources/files/guarded.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/prelude.h"
#include "resources/files/file_tool.h"

namespace Tarvik::FileTool {

constinit std::optional<Failure> LastException;

std::string GetLastException_Message() {
    return LastException ? LastException->Message : std::string();
}
std::string GetLastException() {
    return LastException ? LastException->FullText : std::string();
}

namespace Detail {

void remember(std::string_view operation, const std::exception& error) {
    // Errors of std::filesystem derive from std::system_error, so they get the first label.
    const char* kind = dynamic_cast<const std::system_error*>(&error) ? "System error" : "Error";
    LastException = Failure{error.what(), fmt::format("{}: {}\n  in FileTool.{}", kind, error.what(), operation)};
    // A failure of one game is none of the next one's.
    static bool forgetting = false;
    World::atShutdown(forgetting, [] { LastException.reset(); });
}

void rememberAndLog(std::string_view operation, const std::exception& error) {
    remember(operation, error);
    Log::error(GetLastException());
}

std::filesystem::path checkedPath(const std::string& path) {
    if (path.empty()) throw Error("the path is empty");
    // c_str() ends the quoted path at the zero byte, so the message shows just the part before it.
    if (path.find('\0') != std::string::npos) throw Error("the path '{}' holds a zero byte", path.c_str());
    return path;
}

Listing::Listing(const std::filesystem::path& folder) {
    // is_directory() follows links, so a link to a folder passes it and needs the second test.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        (entry.is_directory() && !entry.is_symlink() ? folders : files).push_back(entry.path());
    // directory_iterator gives entries in no specified order.
    std::ranges::sort(files);
    std::ranges::sort(folders);
}

std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder) {
    Listing listing(folder);
    for (const auto& subfolder : listing.folders)
        std::ranges::move(filesBelow(subfolder), std::back_inserter(listing.files));
    // A member is not moved implicitly on return, so without std::move the vector would be copied.
    return std::move(listing.files);
}

}  // namespace Detail
}  // namespace Tarvik::FileTool
