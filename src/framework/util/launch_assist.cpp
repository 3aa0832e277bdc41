/*
 * Wraps the file tool's operations for the launch. `retried` repeats an operation until it
 * succeeds or the tries run out, and a `Report` turns the final failure into a launch error with a
 * text in the current language. `WriteFile` builds on the others: it writes to a staging file,
 * flushes it and lets `MoveFile` put it in place.
 */
#include "framework/util/launch_assist.h"

#include <cstdint>

#include "engine/assets/built_in.h"
#include "engine/assets/raw_assets.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "framework/config/text_ids.h"
#include "framework/util/paths.h"
#include "framework/util/startup.h"
#include "resources/files/file_tool.h"

namespace Tarvik::LaunchAssist {
namespace {

constexpr std::int32_t kTries = 10;

/// How the failure of one operation is reported.
struct Report {
    const char* kind;
    std::int32_t textId;
    std::string path;

    [[noreturn]] void raise(const std::string& message, const std::string& detail) const {
        Startup::OnLuanchError(formatText(Startup::GetLanguageString(textId), path, message),
                               {"ErrorType", kind, "File", path, "Error", detail});
    }

    /// With the file tool's last error.
    bool unless(bool succeeded, bool canFail = false) const {
        if (succeeded || canFail) return succeeded;
        // The text comes from the file tool's last error, so no other call to the tool may come
        // between the failed operation and this line.
        raise(FileTool::GetLastException_Message(), FileTool::GetLastException());
    }
};

// Tries follow one another without a pause and stop at the first success, so the operation must
// bear being run again after a failure.
template <class Operation>
bool retried(const Operation& operation) {
    for (std::int32_t i = 0; i < kTries; ++i)
        if (operation()) return true;
    return false;
}

bool flushed(const std::string& path, const Report& report, bool canFail) {
    try {
        Files::flushToDisk(path);
        return true;
    } catch (const Error& error) {
        if (canFail) return false;
        report.raise(error.what(), error.what());
    }
}

}  // namespace

std::optional<std::string> ReadFileTextFromDataPath(const std::string& path, bool canFail) {
    const Report report{"ReadFileText_DataPath", TextId::kReadFileFailed, path};
    // Checked apart from the reading, so that a missing file is reported with its own message and
    // costs no repeated tries.
    if (!FileTool::IsFileExists(path)) {
        if (canFail) return std::nullopt;
        report.raise("file no exist", "file no exist");
    }
    if (canFail) return FileTool::RreadAllText(path).value_or("");

    std::optional<std::string> text;
    // Success means that there is a value, so an empty file counts as read and is not tried again.
    report.unless(retried([&] { return (text = FileTool::RreadAllText(path)).has_value(); }));
    return text;
}

std::string ReadTextFromResources(const std::string& sourceFile) {
    // `config.txt` becomes `config`. Without a point `rfind` gives `npos`, and `substr` keeps the
    // whole name. A name whose only point is its first character is kept too, as it would
    // otherwise become empty.
    const std::size_t point = sourceFile.rfind('.');
    const std::string name = point == 0 ? sourceFile : sourceFile.substr(0, point);
    const auto asset = BuiltIn::load<TextAsset>(name);
    if (!asset) Report{"ReadTextFromResources", TextId::kReadFileFailed, name}.raise("load null", "load null");
    return FileTool::GetUTF8String(asset->bytes());
}

bool WriteFile(const std::string& filePath, std::string_view content, bool canFail) {
    // The name is added without a separator, so `GarbagePath` must end in one. Files of the same
    // name share this staging path, whatever their folders, so their writes must not overlap.
    const std::string staged = Util::GarbagePath() + std::string(afterLast(filePath, '/'));
    // Shared by writing and flushing; a failed move is reported by `MoveFile` under its own kind.
    // The steps are chained with `&&`, so with `canFail` a failed write or flush skips the move
    // and leaves what stood at `filePath`.
    const Report report{"WriteFile", TextId::kWriteFileFailed, filePath};
    // Unflushed, the new name could survive a power cut that the bytes do not.
    return report.unless(FileTool::WriteBytesToFile(staged, content, false), canFail) &&
           flushed(staged, report, canFail) && MoveFile(staged, filePath);
}

void FlushToDisk(const std::string& path) {
    flushed(path, {"WriteFile", TextId::kWriteFileFailed, path}, false);
}

bool MoveFile(const std::string& sourcePath, const std::string& destPath) {
    const bool moved = retried([&] { return FileTool::MoveFile(sourcePath, destPath); });
    return Report{"MoveFile", TextId::kMoveFileFailed, destPath}.unless(moved);
}

bool MoveFolder(const std::string& sourcePath, const std::string& destPath) {
    const bool moved = retried([&] { return FileTool::MoveFolder(sourcePath, destPath); });
    return Report{"MoveFolder", TextId::kMoveFolderFailed, destPath}.unless(moved);
}

bool DeleteFile(const std::string& filePath, bool canFail) {
    const bool deleted = retried([&] { return FileTool::DeleteFile(filePath); });
    return Report{"DeleteFile", TextId::kDeleteFileFailed, filePath}.unless(deleted, canFail);
}

bool DeleteDirectory(const std::string& directoryPath, bool canFail) {
    const bool deleted = retried([&] { return FileTool::DeleteDirectory(directoryPath, true); });
    return Report{"DeleteDirectory", TextId::kDeleteFolderFailed, directoryPath}.unless(deleted, canFail);
}

bool CreateDirectory(const std::string& directoryPath) {
    const bool created = FileTool::CreateDirectory(directoryPath);
    return Report{"CreateDirectory", TextId::kCreateFolderFailed, directoryPath}.unless(created);
}

bool CreateFileDirectory(const std::string& filePath) {
    const bool created = FileTool::CreateFileDirectory(filePath);
    return Report{"CreateFileDirectory", TextId::kCreateFolderFailed, filePath}.unless(created);
}

std::vector<std::string> GetAllFileList(const std::string& path) {
    std::vector<std::string> files;
    const bool listed = retried([&] {
        // A failed try may have left some entries, which the next one would otherwise list twice.
        files.clear();
        return FileTool::GetAllFileList(path, files);
    });
    Report{"GetAllFileList", TextId::kListFolderFailed, path}.unless(listed);
    return files;
}

std::string ReplacePath(std::string_view path, std::string_view oldPath, std::string_view newPath) {
    const std::string whole = FileTool::AdjustPath(path);
    const std::string part = FileTool::AdjustPath(oldPath);
    // Both texts went through `AdjustPath`, so they are compared in the same form. A missing part
    // is an error, so that an unchanged path cannot pass for a result.
    if (!containsText(whole, part)) {
        const std::string problem = "no oldpath:" + part;
        Report{"ReplacePath", TextId::kReplacePathFailed, whole}.raise(problem, problem);
    }
    return replaced(whole, part, FileTool::AdjustPath(newPath));
}

void TestException() {
    throw Error("Test Exception");
}

}  // namespace Tarvik::LaunchAssist
