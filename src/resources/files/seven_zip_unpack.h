/// Unpacks a 7z header that was stored packed, so that what it describes can be checked before the archive library
/// believes it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tarvik::Un7zip {

/// A coder as the header names it: its id and the properties that set it up.
struct Coder {
    std::string_view id;
    std::string_view properties;
};

/// `size` bytes unpacked from `packed` by the coders, the one that gives the result first and the one that reads the
/// packed bytes last; `innermostSize` is what that last one gives. Copying, LZMA and LZMA2 are unpacked, the latter
/// two behind delta and branch filters; other coders are refused. Throws for damaged data, fewer bytes than `size`,
/// or bytes of another checksum than the one given.
std::string unpackHeader(std::span<const Coder> coders, std::string_view packed, std::uint64_t innermostSize,
                         std::uint64_t size, std::optional<std::uint32_t> checksum);

}  // namespace Tarvik::Un7zip
