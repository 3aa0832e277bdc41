/// The file list, "files.txt": a line `name|code|size|md5` for each file that the hot update manages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tarvik {

/// One line of a file list.
struct ResourceData {
    /// The same size, and the same content code or MD5. An empty code or MD5 matches nothing.
    bool Equals(const ResourceData& other) const;
    void SetValue(const ResourceData& other) { *this = other; }

    std::string mFileName;     // below the data folder, with '/'
    std::string mContentCode;  // any fingerprint of the content
    std::int64_t mSize = 0;
    std::string mMD5;  // empty when the line has none
};

/// A key and the path that it stands for.
struct ResourceFinder {
    static constexpr std::string_view FinderName = "finders.txt";

    bool Equals(const ResourceFinder& other) const { return FileKey == other.FileKey && PathValue == other.PathValue; }
    std::string description() const { return FileKey + "|" + PathValue; }

    std::string FileKey;
    std::string PathValue;
};

/// Entries by name, in the order in which the names first came.
class FileList {
public:
    /// Adds a text's lines; a later line for a name replaces its values. Throws at the first line that is malformed
    /// or whose name leads out of the data folder.
    void parse(std::string_view text);

    /// Null when the list has no such name.
    const ResourceData* find(const std::string& name) const;
    /// Whether this list's entry of the same name equals `entry`.
    bool holds(const ResourceData& entry) const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<ResourceData> entries_;
    std::unordered_map<std::string, std::size_t> places_;
};

}  // namespace Tarvik
