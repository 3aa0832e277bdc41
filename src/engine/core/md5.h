/// The MD5 digest: a fingerprint against accidents, not against forgery.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// 32 lower-case hexadecimal digits.
std::string md5Of(std::string_view bytes);

/// Reads the file piece by piece, however large it is. Throws when it cannot be read.
std::string md5OfFile(const std::string& path);

}  // namespace Engine
