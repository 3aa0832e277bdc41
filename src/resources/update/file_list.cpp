#include "resources/update/file_list.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "framework/prelude.h"
#include "resources/files/file_tool.h"
#include "resources/files/relative_path.h"

namespace Tarvik {
namespace {

enum Field : std::size_t { kName, kCode, kSize, kMd5 };

bool namesAFile(std::string_view name) {
    const std::string_view last = afterLast(name, '/');
    return staysInItsFolder(name) && !last.empty() && last != ".";
}

/// The one name of a file that the list may spell in several ways: "a/./b" and "a//b" are "a/b".
std::string folded(std::string_view name) {
    std::string one;
    for (const std::string_view segment : split(name, '/'))
        if (!segment.empty() && segment != ".") one.append(one.empty() ? "" : "/").append(segment);
    return one;
}

ResourceData entryOf(std::string_view line, std::size_t number) {
    const auto malformed = [&](std::string_view problem) {
        return Error("line {} of the file list {}: {}", number, problem,
                     excerpt(FileTool::GetUTF8String(trimmed(line))));
    };

    const auto fields = split(line, '|');
    if (fields.size() <= kSize) throw malformed("has fewer than three fields");
    const auto size = parseNumber<std::int64_t>(fields[kSize]);
    if (!size) throw malformed("has no size");
    const std::string name = FileTool::AdjustPath(fields[kName]);
    if (!namesAFile(name)) throw malformed("names no file inside the data folder");

    return {folded(name), std::string(trimmed(fields[kCode])), *size,
            std::string(fields.size() > kMd5 ? trimmed(fields[kMd5]) : "")};
}

}  // namespace

bool ResourceData::Equals(const ResourceData& other) const {
    const bool sameCode = !mContentCode.empty() && mContentCode == other.mContentCode;
    const bool sameDigest = !mMD5.empty() && mMD5 == other.mMD5;
    return mSize == other.mSize && (sameCode || sameDigest);
}

void FileList::parse(std::string_view text) {
    std::size_t number = 0;
    for (const std::string_view line : split(text, '\n')) {
        ++number;
        if (isBlank(line)) continue;
        ResourceData entry = entryOf(line, number);
        const auto [place, isNew] = places_.try_emplace(entry.mFileName, entries_.size());
        (isNew ? entries_.emplace_back() : entries_[place->second]) = std::move(entry);
    }
}

const ResourceData* FileList::find(const std::string& name) const {
    const auto place = places_.find(name);
    return place == places_.end() ? nullptr : &entries_[place->second];
}

bool FileList::holds(const ResourceData& entry) const {
    const ResourceData* own = find(entry.mFileName);
    return own && own->Equals(entry);
}

}  // namespace Tarvik
