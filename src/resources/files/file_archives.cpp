#include <bzlib.h>
#include <fmt/format.h>

#include <array>
#include <ctime>
#include <limits>
#include <memory>

#include "engine/assets/zip.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "framework/prelude.h"
#include "resources/files/file_tool.h"
#include "resources/files/guarded.h"

namespace Tarvik::FileTool {
namespace {

constexpr int kLargestBlockSize = 9;  // hundreds of kilobytes
constexpr std::size_t kOutputStep = 32 * 1024;

/// Feeds all the input to one end of libbz2 and collects what comes out.
template <class Step>
std::string pump(bz_stream& stream, std::string_view input, Step step) {
    if (input.size() > std::numeric_limits<std::int32_t>::max())
        throw Error("{} bytes are too many for BZip2", input.size());
    stream.next_in = const_cast<char*>(input.data());  // libbz2 only reads it
    stream.avail_in = static_cast<unsigned>(input.size());

    std::string output;
    std::array<char, kOutputStep> block;
    for (;;) {
        stream.next_out = block.data();
        stream.avail_out = kOutputStep;
        const int status = step();
        output.append(block.data(), kOutputStep - stream.avail_out);
        if (status == BZ_STREAM_END) return output;
        if (status < 0) throw Error("the BZip2 data is damaged (code {})", status);
        if (status == BZ_OK && stream.avail_in == 0 && stream.avail_out > 0)
            throw Error("the BZip2 data ends too early");
    }
}

using StreamEnd = std::unique_ptr<bz_stream, int (*)(bz_stream*)>;

}  // namespace

std::string CompressedBytes(std::string_view bytes) {
    bz_stream stream{};
    if (BZ2_bzCompressInit(&stream, kLargestBlockSize, 0, 0) != BZ_OK) throw std::bad_alloc();
    const StreamEnd end(&stream, BZ2_bzCompressEnd);
    return pump(stream, bytes, [&] { return BZ2_bzCompress(&stream, BZ_FINISH); });
}

std::string DecompressedBytes(std::string_view bytes) {
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) throw std::bad_alloc();
    const StreamEnd end(&stream, BZ2_bzDecompressEnd);
    return pump(stream, bytes, [&] { return BZ2_bzDecompress(&stream); });
}

bool SaveCompressedBytes(const std::string& path, std::string_view bytes) {
    return WriteBytesToFile(path, CompressedBytes(bytes), false);
}

std::optional<std::string> LoadCompressedBytes(const std::string& path) {
    const auto packed = ReadBytesFromFile(path);
    if (!packed) return std::nullopt;
    return DecompressedBytes(*packed);
}

std::optional<std::string> DecompressedBytesAndSave(const std::string& source, const std::string& destination) {
    auto bytes = LoadCompressedBytes(source);
    if (bytes) WriteBytesToFile(destination, *bytes, false);
    return bytes;
}

void CreateZipFile(const std::string& folder, const std::string& zipPath) {
    if (!IsDirectoryExits(folder)) return fmt::print("Cannot find directory '{}'\n", folder);
    try {
        std::vector<ZipEntry> entries;
        for (const auto& file : Detail::filesBelow(folder))
            if (!file.native().ends_with(".meta"))
                entries.push_back({file.lexically_relative(folder), Files::read(file)});
        Files::replaceAtomically(Detail::checkedPath(zipPath), makeZip(entries, std::time(nullptr)));
    } catch (const std::exception& error) {
        Detail::remember("CreateZipFile", error);
        fmt::print("Exception during processing {}\n", GetLastException());
    }
}

}  // namespace Tarvik::FileTool
