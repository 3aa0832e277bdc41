/// The file system as the game and its scripts see it.
///
/// A failure of the file system does not throw: it is logged, kept in `LastException`, and answered with false,
/// nothing or 0. The few operations that do throw say so. Bytes travel as strings. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvik::FileTool {

struct Failure {
    std::string Message;
    std::string FullText;  // the message with the kind of error and the operation that met it
};

/// The latest failure. A success does not clear it.
extern std::optional<Failure> LastException;
std::string GetLastException_Message();
std::string GetLastException();

// Looking

/// A file and its size. Sorting puts the largest first.
struct FileInfoEx {
    explicit FileInfoEx(std::string path);
    std::int32_t CompareTo(const FileInfoEx& other) const;
    bool operator<(const FileInfoEx& other) const { return CompareTo(other) < 0; }

    std::string fileName;
    std::int64_t fileSize;
};

/// A file or folder as it was when asked about.
struct PathInfo {
    std::string name;
    std::string fullPath;
    bool exists = false;
    std::int64_t size = 0;
};

enum class SearchOption : std::uint8_t { TopDirectoryOnly, AllDirectories };

bool IsDirectoryExits(const std::string& path);
bool IsFileExists(const std::string& path);
/// Whether the path is an address, which holds "://".
bool IsAbsolutePath(std::string_view path);
std::string AdjustPath(std::string_view path);
std::int64_t GetFileSize(const std::string& path);
std::optional<PathInfo> GetFileInfo(const std::string& path);
/// Throws for a malformed path.
PathInfo GetParentDirectoryInfo(const std::string& path);
/// `patterns` are wildcards joined by '|'; the files come pattern by pattern.
std::vector<FileInfoEx> GetAllFileInfoEx(const std::string& path, std::string_view patterns, SearchOption option);
/// Appends the folder's own files, then those of each subfolder.
bool GetAllFileList(const std::string& folder, std::vector<std::string>& files);

// Creating, deleting, copying and moving

bool CreateDirectory(const std::string& path);
bool CreateFileDirectory(const std::string& filePath);
bool DeleteFile(const std::string& path);
void DeleteFile(const std::vector<std::string>& paths);
/// Throws when the file cannot be created.
void DeleteAndCreateFile(const std::string& path);
bool DeleteDirectory(const std::string& path, bool recursive);
/// Leaves an empty folder at the path.
bool PurgeDirectory(const std::string& path);
bool CopyFile(const std::string& source, const std::string& destination, bool overwrite);
bool CopyFolder(const std::string& source, const std::string& destination);
/// Replaces the destination in one step; a failure leaves it as it was.
bool MoveFile(const std::string& source, const std::string& destination);
/// Merges the source into the destination. A missing source counts as moved.
bool MoveFolder(const std::string& source, const std::string& destination);

// Bytes and text

enum class Encoding : std::uint8_t { Utf8, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian };

inline constexpr Encoding encoding_Default = Encoding::Utf8;
inline constexpr std::string_view bomBuffer = "\xEF\xBB\xBF";
inline constexpr std::int32_t bomLength = 3;

/// Drops a leading byte-order mark and turns malformed sequences into U+FFFD.
std::string GetUTF8String(std::string_view bytes);
std::optional<std::string> ReadBytesFromFile(const std::string& path);
/// The text as UTF-8. A byte-order mark in the file goes before `encoding`.
std::optional<std::string> RreadAllText(const std::string& path, Encoding encoding = encoding_Default);
std::optional<std::vector<std::string>> ReadAllLines(const std::string& path, Encoding encoding = encoding_Default);
/// Unless it appends, the bytes are on the disk when it returns, so the file can safely be moved into place.
bool WriteBytesToFile(const std::string& path, std::string_view bytes, bool append);
bool WriteTextToFile(const std::string& path, std::string_view text, bool append);

/// A scramble over UTF-16 code units, no more. Both throw for an empty key.
std::vector<std::uint16_t> TextEncrypt(std::string_view text, std::string_view key);
std::string TextDecrypt(std::vector<std::uint16_t>& characters, std::string_view key);

// BZip2 and zip. Unpacking throws for damaged data.

/// What unpacking may give at most, so that a few bytes cannot claim more memory than a phone has.
inline constexpr std::size_t kLargestUnpackedBytes = 32 * 1024 * 1024;

std::string CompressedBytes(std::string_view bytes);
/// Unpacks every stream of the bytes, one after another. Bytes after them that are not a stream, and more than
/// `kLargestUnpackedBytes` in all, are errors.
std::string DecompressedBytes(std::string_view bytes);
bool SaveCompressedBytes(const std::string& path, std::string_view bytes);
std::optional<std::string> LoadCompressedBytes(const std::string& path);
std::optional<std::string> DecompressedBytesAndSave(const std::string& source, const std::string& destination);
/// Leaves out ".meta" files. Reports failures on standard output, not in the log.
void CreateZipFile(const std::string& folder, const std::string& zipPath);

}  // namespace Tarvik::FileTool
