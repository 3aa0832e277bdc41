/*
 * Writes a bundle as a zip whose first entry is a JSON index, and reads that index back when a
 * bundle is opened. Opening checks the format number, takes the name and the paths, and builds a
 * lookup from lower-cased text to positions in the path list. Those positions are the file numbers
 * that `find` gives and `read` takes.
 */
#include "engine/assets/bundle_file.h"

#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/package_layout.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/net/url.h"

namespace Engine {
namespace {

constexpr std::int32_t kFormatVersion = 1;

}  // namespace

std::string BundleFile::pack(const std::string& name, std::vector<ZipEntry> entries) {
    nlohmann::ordered_json index = {{"format", kFormatVersion}, {"name", name}, {"assets", nlohmann::json::array()}};
    for (const ZipEntry& entry : entries) index["assets"].push_back(entry.name);
    // Goes in after the list is filled, so the index does not list itself.
    entries.insert(entries.begin(), {PackageLayout::kIndexEntry, index.dump(1) + '\n'});
    return makeZip(entries);
}

BundleFile::BundleFile(const std::string& path) : archive_(Files::read(localPathOf(path).value_or(path)), path) {
    try {
        const auto index = nlohmann::json::parse(archive_.read(PackageLayout::kIndexEntry));
        if (index.at("format") != kFormatVersion)
            throw Error("{}: bundle format {} is not supported", path, index.at("format").dump());
        index.at("name").get_to(name_);
        index.at("assets").get_to(paths_);
    } catch (const nlohmann::json::exception& error) {
        throw Error("{}: malformed index: {}", path, error.what());
    }
    for (std::size_t file = 0; file < paths_.size(); ++file) {
        // "assets/ui/Logo.png" is filed under "assets/ui/logo.png" and under "logo", so a short
        // name can lead to several files.
        byName_[lowerCased(paths_[file])].push_back(file);
        byName_[lowerCased(PackageLayout::assetNameOf(paths_[file]))].push_back(file);
    }
}

std::span<const std::size_t> BundleFile::find(std::string_view name) const {
    const auto found = byName_.find(lowerCased(name));
    if (found == byName_.end()) return {};
    return found->second;
}

}  // namespace Engine
