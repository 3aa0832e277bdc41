/// Turns a content folder into a package. See docs/content/packing.md.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tarvik::Pack {

struct Options {
    bool splitLua = false;
    std::string version;  // when empty, the content folder's
};

/// Numbers separated by points.
bool isVersion(std::string_view text);
/// Why a text is no version.
std::string versionFault(std::string_view text);

/// Faulty content is one error that names every fault, and leaves `out` untouched. A pack that is killed halfway
/// leaves a folder that the next pack into it finishes. The asset formats must be registered.
void pack(const std::filesystem::path& content, const std::filesystem::path& out, const Options& options = {});

}  // namespace Tarvik::Pack
