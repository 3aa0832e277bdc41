/// MD5 digests, as 32 lower-case hexadecimal digits, and the keyed file scrambler.
#pragma once

#include <string>
#include <string_view>

namespace Tarvik::Util {

std::string md5(std::string_view source);
/// Empty when the file cannot be read.
std::string md5file(const std::string& file);

/// Scrambles a file with the key; doing it again restores the file. The file is replaced whole or not at all.
void XORResouce(const std::string& resPath, std::string_view key);

}  // namespace Tarvik::Util
