#include "support/checksums.h"

#include <lzma.h>

#include <cstdint>
#include <string_view>

namespace Testing {
namespace {

constexpr std::string_view kSevenZipSignature = "7z\xBC\xAF\x27\x1C";
constexpr std::size_t kSevenZipStartHeader = 12, kSevenZipHeadersEnd = 32;
constexpr std::size_t kOggPageHeader = 27, kOggChecksumAt = 22;

std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
    return number;
}

void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t number) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(number >> (8 * i));
}

std::uint32_t crc32(std::string_view bytes) {
    return lzma_crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), 0);
}

/// Ogg's own, which shifts the other way and starts from 0.
std::uint32_t oggCrc(std::string_view bytes) {
    std::uint32_t crc = 0;
    for (const char byte : bytes) {
        crc ^= std::uint32_t{static_cast<std::uint8_t>(byte)} << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ (crc >> 31 ? 0x04C11DB7 : 0);
    }
    return crc;
}

}  // namespace

void mendSevenZip(std::string& archive) {
    if (archive.size() < kSevenZipHeadersEnd || !archive.starts_with(kSevenZipSignature)) return;
    const std::string_view start(archive.data() + kSevenZipStartHeader, kSevenZipHeadersEnd - kSevenZipStartHeader);
    const std::uint64_t offset = littleEndian(start.substr(0, 8)), size = littleEndian(start.substr(8, 8));
    const std::uint64_t room = archive.size() - kSevenZipHeadersEnd;
    if (offset <= room && size <= room - offset)
        putLittleEndian(archive, 28, crc32(std::string_view(archive).substr(kSevenZipHeadersEnd + offset, size)));
    putLittleEndian(archive, 8, crc32(std::string_view(archive).substr(kSevenZipStartHeader, 20)));
}

void mendOgg(std::string& sound) {
    std::size_t size = 0;
    for (std::size_t page = sound.find("OggS"); page != sound.npos; page = sound.find("OggS", page + size)) {
        if (sound.size() - page < kOggPageHeader) return;
        const std::size_t segments = static_cast<std::uint8_t>(sound[page + kOggPageHeader - 1]);
        size = kOggPageHeader + segments;
        if (sound.size() - page < size) return;
        for (std::size_t segment = 0; segment < segments; ++segment)
            size += static_cast<std::uint8_t>(sound[page + kOggPageHeader + segment]);
        if (sound.size() - page < size) return;
        putLittleEndian(sound, page + kOggChecksumAt, 0);
        putLittleEndian(sound, page + kOggChecksumAt, oggCrc(std::string_view(sound).substr(page, size)));
    }
}

}  // namespace Testing
