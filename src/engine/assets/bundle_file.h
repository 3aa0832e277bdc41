#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/zip.h"

namespace Engine {

/// A bundle's file format: a zip archive whose index names the bundle and lists its files. Usable from any thread.
class BundleFile {
public:
    /// The bytes of a bundle file that holds these entries.
    static std::string pack(const std::string& name, std::vector<ZipEntry> entries);

    explicit BundleFile(const std::string& path);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& paths() const { return paths_; }

    /// The numbers of the files with this path or asset name, in any letter case.
    std::span<const std::size_t> find(std::string_view name) const;

    std::string read(std::size_t file) const { return archive_.read(paths_[file]); }

private:
    ZipArchive archive_;
    std::string name_;
    std::vector<std::string> paths_;
    std::unordered_map<std::string, std::vector<std::size_t>> byName_;
};

}  // namespace Engine
