/// Unpacks 7z archives.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Tarvik::Un7zip {

inline constexpr std::int32_t kExtracted = 0;
inline constexpr std::int32_t kFailed = 1;  // the log says why

/// What one archive may write in all, so that a few bytes that unpack to a great many cannot fill the disk.
inline constexpr std::int64_t kLargestExtractedBytes = 512 * 1024 * 1024;

/// Unpacks below the folder, replacing files of the same names. `totalFiles` is set first, and `progress` counts the
/// files written; another thread may watch both through `std::atomic_ref`. An archive that holds a link, a name that
/// leads out of the folder, or files larger in all than `kLargestExtractedBytes`, is refused before anything is
/// written.
std::int32_t extract7z(const char* archivePath, const char* folder, std::int32_t* progress, std::int32_t* totalFiles);

/// The same with the first element of each array; throws when one is empty.
std::int32_t doExtract7z(const std::string& archivePath, const std::string& folder, std::span<std::int32_t> progress,
                         std::span<std::int32_t> totalFiles);

}  // namespace Tarvik::Un7zip
