#include "engine/core/md5.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/error.h"

namespace Engine {

std::string md5Of(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw Error("this system's OpenSSL offers no MD5");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Engine
