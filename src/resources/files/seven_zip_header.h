/// What a 7z archive's header claims, checked before the archive library believes it.
#pragma once

#include <cstdint>
#include <string>

namespace Tarvik::Un7zip {

/// The most memory that one coder of an archive may ask for, more than any of 7-Zip's own settings use.
inline constexpr std::uint64_t kLargestCoderMemory = 256 * 1024 * 1024;
/// The most that a header may take as it is stored, names of all files included.
inline constexpr std::uint64_t kLargestHeaderBytes = 16 * 1024 * 1024;

/// Throws unless the file starts as a 7z archive, its header lies inside it, and no coder that the header describes
/// asks for more than `kLargestCoderMemory`. A header that is itself packed is unpacked here, within
/// `kLargestHeaderBytes`, when copying, LZMA or LZMA2 packed it (as 7-Zip does); the coders that packed it and those
/// that it describes are held to the same bound. A header packed otherwise is refused.
void requireModestHeader(const std::string& archivePath);

}  // namespace Tarvik::Un7zip
