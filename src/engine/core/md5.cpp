/*
 * Feeds bytes to OpenSSL's MD5 through `Digest`, either from memory in one call or from a file in
 * pieces, so that a file's size does not decide the memory used.
 */
#include "engine/core/md5.h"

#include <array>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;

// Serves one digest: `add` any number of times, then `finish` once, which ends the OpenSSL
// context's computation.
class Digest {
public:
    Digest() {
        if (!context_ || !EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr))
            throw Error("this system's OpenSSL offers no MD5");
    }

    void add(std::string_view bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }

    std::string finish() {
        std::array<unsigned char, 16> digest{};
        EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
        // Two digits for each byte, so 0x0A gives "0a" and the length stays 32.
        return fmt::format("{:02x}", fmt::join(digest, ""));
    }

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

}  // namespace

std::string md5Of(std::string_view bytes) {
    Digest digest;
    digest.add(bytes);
    return digest.finish();
}

std::string md5OfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string piece(kPieceBytes, '\0');
    Digest digest;
    while (file) {
        file.read(piece.data(), kPieceBytes);
        // The last read is usually short, and only `gcount` bytes are new: 100,000 bytes come as
        // 65,536 and 34,464.
        digest.add({piece.data(), static_cast<std::size_t>(file.gcount())});
    }
    // A file that did not open has failed without reaching its end, so it throws here too.
    if (file.bad() || !file.eof()) throw Error("cannot read {}", path);
    return digest.finish();
}

}  // namespace Engine
