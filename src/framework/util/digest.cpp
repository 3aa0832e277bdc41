/*
 * Computes MD5 digests through the engine's helpers and XORs the bytes of a file with a repeating
 * key.
 */
#include "framework/util/digest.h"

#include <cstdint>
#include <filesystem>
#include <limits>

#include <utf8.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/md5.h"
#include "framework/prelude.h"

namespace Tarvik::Util {

std::string md5(std::string_view source) {
    return md5Of(source);
}

std::string md5file(const std::string& file) {
    try {
        return md5OfFile(file);
    } catch (const Error&) {
        return {};
    }
}

void XORResouce(const std::string& resPath, std::string_view key) {
    if (key.empty()) return;
    constexpr auto kLargestFile = static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max());
    if (std::filesystem::file_size(resPath) > kLargestFile) throw Error("{} is too large to scramble", resPath);

    // The key works in UTF-16 units, of which the cast below keeps the low byte: `é` counts as one
    // unit, E9, not as its two UTF-8 bytes. Invalid bytes are replaced first, as `utf8to16` throws
    // on them.
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(key));
    std::string bytes = Files::read(resPath);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ units[i % units.size()]);
    Files::replaceAtomically(resPath, bytes);
}

}  // namespace Tarvik::Util
