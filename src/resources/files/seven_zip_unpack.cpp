/*
 * Unpacks a 7z header that is itself packed, in memory, into a buffer whose size the caller fixes
 * beforehand. unpackHeader gets the bytes from decoded(), which either copies them or runs
 * liblzma's raw decoder over the filters that Chain prepares, and then compares the checksum if
 * there is one. Coders are listed from the one that gives the result to the one that reads the
 * packed bytes, the order in which liblzma expects its filters.
 */
#include "resources/files/seven_zip_unpack.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "engine/core/error.h"
#include "engine/core/scope_exit.h"
#include "framework/prelude.h"

namespace Tarvik::Un7zip {
namespace {

// The length is explicit because a view made from the literal alone would stop at the zero byte
// and be empty.
constexpr std::string_view kCopy("\0", 1);

/// The coders that liblzma unpacks, whose properties 7z stores as xz does.
struct Filter {
    std::string_view id;
    lzma_vli filter;
};
// LZMA1EXT reads the same properties as plain LZMA1 but also takes the unpacked size, which Chain
// fills in.
constexpr Filter kFilters[] = {
    {"\x03\x01\x01", LZMA_FILTER_LZMA1EXT},
    {"\x21", LZMA_FILTER_LZMA2},
    {"\x03", LZMA_FILTER_DELTA},
    {"\x03\x03\x01\x03", LZMA_FILTER_X86},
    {"\x03\x03\x02\x05", LZMA_FILTER_POWERPC},
    {"\x03\x03\x04\x01", LZMA_FILTER_IA64},
    {"\x03\x03\x05\x01", LZMA_FILTER_ARM},
    {"\x03\x03\x07\x01", LZMA_FILTER_ARMTHUMB},
    {"\x03\x03\x08\x05", LZMA_FILTER_SPARC},
};

std::string hexOf(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) hex += fmt::format("{:02X}", static_cast<std::uint8_t>(byte));
    return hex;
}

// liblzma allocates decoded options with malloc when it is given no allocator, so free() releases
// them.
struct FreeOptions {
    void operator()(void* options) const { std::free(options); }
};

/// The coders as liblzma's chain of filters, with the options it decoded from their properties.
class Chain {
public:
    Chain(std::span<const Coder> coders, std::uint64_t innermostSize, std::uint64_t size) {
        // Must precede the loop, which indexes arrays of this fixed size.
        if (coders.size() > LZMA_FILTERS_MAX)
            throw Error("its header is packed by {} coders, and at most {} are unpacked here", coders.size(),
                        LZMA_FILTERS_MAX);
        for (std::size_t i = 0; i < coders.size(); ++i) {
            const Coder& coder = coders[i];
            const auto known = std::ranges::find(kFilters, coder.id, &Filter::id);
            if (known == std::end(kFilters))
                throw Error("its header is packed by the coder {}, which is not unpacked here", hexOf(coder.id));
            filters_[i].id = known->filter;
            const auto* properties = reinterpret_cast<const std::uint8_t*>(coder.properties.data());
            if (lzma_properties_decode(&filters_[i], nullptr, properties, coder.properties.size()) != LZMA_OK)
                throw Error("its header is packed by the coder {} with the unusable properties {}", hexOf(coder.id),
                            hexOf(coder.properties));
            // Takes ownership, while the filter keeps a plain pointer to the same options. It
            // stays null for a filter without options.
            options_[i].reset(filters_[i].options);
        }
        // liblzma finds the end of the chain by this id, hence the one extra slot in the array.
        filters_[coders.size()].id = LZMA_VLI_UNKNOWN;
        if (coders.empty()) return;

        const lzma_vli last = filters_[coders.size() - 1].id;
        if (last != LZMA_FILTER_LZMA1EXT && last != LZMA_FILTER_LZMA2) return;  // the decoder refuses the chain
        // LZMA1EXT and LZMA2 both decode to this options type, so the cast holds for either. For
        // the size set below, a claim of 64 MiB with a header of 10000 bytes becomes 10000.
        auto& lzma = *static_cast<lzma_options_lzma*>(filters_[coders.size() - 1].options);
        // A dictionary as large as the header serves as well as any larger one that the properties claim.
        lzma.dict_size = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(lzma.dict_size, std::max<std::uint64_t>(size, LZMA_DICT_SIZE_MIN)));
        // LZMA2 marks its own end and needs no size.
        if (last == LZMA_FILTER_LZMA1EXT) {
            // Knowing where the stream ends lets the filters in front give their last bytes.
            lzma.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
            // The 64-bit size goes in as two halves: 0x100000010 gives 0x10 here and 1 in the high
            // half.
            lzma.ext_size_low = static_cast<std::uint32_t>(innermostSize);
            lzma.ext_size_high = static_cast<std::uint32_t>(innermostSize >> 32);
        }
    }

    const lzma_filter* filters() const { return filters_.data(); }

private:
    std::array<lzma_filter, LZMA_FILTERS_MAX + 1> filters_{};
    std::array<std::unique_ptr<void, FreeOptions>, LZMA_FILTERS_MAX> options_;
};

std::string decoded(std::span<const Coder> coders, std::string_view packed, std::uint64_t innermostSize,
                    std::uint64_t size) {
    if (coders.size() == 1 && coders[0].id == kCopy) {
        // Surplus packed bytes are dropped: with 120 packed and a size of 100, the first 100 are
        // returned.
        if (packed.size() < size) throw Error("its packed header gives {} of its {} bytes", packed.size(), size);
        return std::string(packed.substr(0, size));
    }
    const Chain chain(coders, innermostSize, size);
    lzma_stream stream = LZMA_STREAM_INIT;
    // Set before the decoder is initialised, so that the stream is also released when that fails.
    // It runs before the chain frees its options.
    const ScopeExit end([&stream] { lzma_end(&stream); });
    if (lzma_raw_decoder(&stream, chain.filters()) != LZMA_OK)
        throw Error("its header is packed by coders that are not unpacked in that order here");

    // Output can't grow past this buffer, whatever the packed data would expand to.
    std::string plain(size, '\0');
    stream.next_in = reinterpret_cast<const std::uint8_t*>(packed.data());
    stream.avail_in = packed.size();
    stream.next_out = reinterpret_cast<std::uint8_t*>(plain.data());
    stream.avail_out = plain.size();
    // All input is supplied at once, so the loop ends when the buffer is full or the status
    // changes; liblzma reports LZMA_BUF_ERROR once repeated calls make no progress.
    lzma_ret status = LZMA_OK;
    while (status == LZMA_OK && stream.avail_out > 0) status = lzma_code(&stream, LZMA_FINISH);
    // A full buffer counts as success whatever the status, and a size of 0 returns an empty string
    // without decoding.
    if (stream.avail_out == 0) return plain;
    // Either the stream ended early or the input ran out, so the data is too short rather than
    // corrupt.
    if (status == LZMA_STREAM_END || status == LZMA_BUF_ERROR)
        throw Error("its packed header gives {} of its {} bytes", stream.total_out, size);
    throw Error("its packed header is damaged (error {} of the unpacker)", static_cast<int>(status));
}

}  // namespace

std::string unpackHeader(std::span<const Coder> coders, std::string_view packed, std::uint64_t innermostSize,
                         std::uint64_t size, std::optional<std::uint32_t> checksum) {
    std::string plain = decoded(coders, packed, innermostSize, size);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(plain.data());
    // Without a checksum the bytes are returned uncompared.
    if (const std::uint32_t found = lzma_crc32(bytes, plain.size(), 0); checksum && found != *checksum)
        throw Error("its packed header unpacks to bytes of the checksum {:08X}, where it claims {:08X}", found,
                    *checksum);
    return plain;
}

}  // namespace Tarvik::Un7zip
