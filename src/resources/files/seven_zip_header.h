/// What a 7z archive's header claims, checked before the archive library believes it.
#pragma once

#include <cstdint>
#include <string>

namespace Tarvik::Un7zip {

/// The most memory that one coder of an archive may ask for, more than any of 7-Zip's own settings use.
inline constexpr std::uint64_t kLargestCoderMemory = 256 * 1024 * 1024;
/// The most that a header may take as it is stored, names of all files included.
inline constexpr std::uint64_t kLargestHeaderBytes = 16 * 1024 * 1024;
/// The most memory that the archive library may take for what a header describes (its folders, coders, streams and
/// files): as much as the engine holds of one download, and room for hundreds of thousands of files.
inline constexpr std::uint64_t kLargestDescriptionMemory = 64 * 1024 * 1024;

/// Throws unless the file starts as a 7z archive, its header lies inside it, no coder that the header describes asks
/// for more than `kLargestCoderMemory`, the library would take no more than `kLargestDescriptionMemory` for what it
/// describes, and its packed streams lie before it and match its folders, as the streams of files match its files. A
/// header that is itself packed is unpacked here, within `kLargestHeaderBytes`, when copying, LZMA or LZMA2 packed it
/// (as 7-Zip does); the coders that packed it and those that it describes are held to the same bound. A header packed
/// otherwise is refused.
void requireModestHeader(const std::string& archivePath);

}  // namespace Tarvik::Un7zip
