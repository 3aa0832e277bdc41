/// File operations that the launch depends on. Most are tried ten times; one that still fails is a launch error and
/// does not return, unless `canFail` asks for a plain `false`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvik::LaunchAssist {

/// With `canFail`, a missing file gives nothing and an unreadable one the empty text.
std::optional<std::string> ReadFileTextFromDataPath(const std::string& path, bool canFail);

/// A text among the package's built-in resources; the name's extension is dropped.
std::string ReadTextFromResources(const std::string& sourceFile);

/// Text or bytes. They reach the disk in the garbage folder and are then moved into place, so the file is never half
/// written. `canFail` covers the writing, not the move.
bool WriteFile(const std::string& filePath, std::string_view content, bool canFail);

/// Returns once a file's bytes, or a folder's entries, are on the disk. Tried once: a second try would prove nothing.
void FlushToDisk(const std::string& path);

bool MoveFile(const std::string& sourcePath, const std::string& destPath);
bool MoveFolder(const std::string& sourcePath, const std::string& destPath);
bool DeleteFile(const std::string& filePath, bool canFail);
bool DeleteDirectory(const std::string& directoryPath, bool canFail);
bool CreateDirectory(const std::string& directoryPath);
bool CreateFileDirectory(const std::string& filePath);

/// Every file below the folder.
std::vector<std::string> GetAllFileList(const std::string& path);

/// `path` with `newPath` for every `oldPath`, which it must hold.
std::string ReplacePath(std::string_view path, std::string_view oldPath, std::string_view newPath);

/// Throws an ordinary error, for trying out the launch's exception box.
[[noreturn]] void TestException();

}  // namespace Tarvik::LaunchAssist
