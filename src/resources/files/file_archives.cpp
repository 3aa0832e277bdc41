/*
 * Packs and unpacks BZip2 data in memory and in files, and writes zip archives of folders. The
 * BZip2 functions run libbz2 over a fixed block and append each filled part to a string, with a
 * smart pointer releasing the library's state on every way out. The file variants combine them
 * with the readers and writers of the file tool: file failures come back as results, while damaged
 * data throws. CreateZipFile instead catches its exceptions and prints them.
 */
#include <bzlib.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <limits>
#include <memory>

#include "engine/assets/zip.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "framework/prelude.h"
#include "resources/files/file_tool.h"
#include "resources/files/guarded.h"

namespace Tarvik::FileTool {
namespace {

constexpr int kLargestBlockSize = 9;  // hundreds of kilobytes
constexpr std::size_t kOutputStep = 32 * 1024;
constexpr std::string_view kStreamSignature = "BZh";

// libbz2 counts its input in a 32-bit field, so the size is checked before it is cast. The largest
// size accepted is 2147483647 bytes.
void requireCountable(std::string_view input) {
    if (input.size() > std::numeric_limits<std::int32_t>::max())
        throw Error("{} bytes are too many for BZip2", input.size());
}

using StreamEnd = std::unique_ptr<bz_stream, int (*)(bz_stream*)>;

/// libbz2's decoder of one stream, over the input that is left.
class Unpacker {
public:
    explicit Unpacker(std::string_view input) {
        // end_ takes the stream after initialisation has succeeded, so a failed start never leads
        // to BZ2_bzDecompressEnd.
        if (BZ2_bzDecompressInit(&stream_, 0, 0) != BZ_OK) throw std::bad_alloc();
        end_.reset(&stream_);
        stream_.next_in = const_cast<char*>(input.data());  // libbz2 only reads it
        stream_.avail_in = static_cast<unsigned>(input.size());
    }
    // end_ points at this object's own stream_, and libbz2's state points back to it too, so a
    // copy would release or use the wrong stream.
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    /// Adds the stream's bytes to `output`, which may grow only to `limit`, and gives the input after the stream.
    std::string_view unpackOnto(std::string& output, std::size_t limit) {
        // The output never exceeds the limit at the top of the loop, so the subtraction below
        // cannot wrap. With a limit of 100 and 100 bytes unpacked, room is 1: a stream that ends
        // here adds nothing, and one more byte makes 101 and throws.
        std::array<char, kOutputStep> block;
        for (;;) {
            // One byte past the limit is room enough to see that the stream goes beyond it.
            const std::size_t room = std::min(kOutputStep, limit - output.size() + 1);
            stream_.next_out = block.data();
            stream_.avail_out = static_cast<unsigned>(room);
            const int status = BZ2_bzDecompress(&stream_);
            // avail_out is what libbz2 left unused, so the difference is what it wrote.
            output.append(block.data(), room - stream_.avail_out);
            if (output.size() > limit) throw Error("the BZip2 data unpacks to more than {} bytes", limit);
            // next_in and avail_in now describe the bytes that follow this stream, still inside
            // the caller's buffer.
            if (status == BZ_STREAM_END) return {stream_.next_in, stream_.avail_in};
            if (status < 0) throw Error("the BZip2 data is damaged (code {})", status);
            // Used-up input alone is no error, since libbz2 may still hold output that did not
            // fit. With room left in the block as well, it is waiting for bytes that do not exist.
            if (stream_.avail_in == 0 && stream_.avail_out > 0) throw Error("the BZip2 data ends too early");
        }
    }

private:
    bz_stream stream_{};
    StreamEnd end_{nullptr, BZ2_bzDecompressEnd};
};

}  // namespace

std::string CompressedBytes(std::string_view bytes) {
    requireCountable(bytes);
    bz_stream stream{};
    if (BZ2_bzCompressInit(&stream, kLargestBlockSize, 0, 0) != BZ_OK) throw std::bad_alloc();
    const StreamEnd end(&stream, BZ2_bzCompressEnd);
    stream.next_in = const_cast<char*>(bytes.data());  // libbz2 only reads it
    stream.avail_in = static_cast<unsigned>(bytes.size());

    std::string output;
    std::array<char, kOutputStep> block;
    // The whole input is present from the start, so each call asks to finish. BZ_FINISH_OK means
    // that more output is waiting, and the loop goes on until BZ_STREAM_END. Empty input still
    // gives a complete, empty stream.
    for (int status = BZ_FINISH_OK; status != BZ_STREAM_END;) {
        stream.next_out = block.data();
        stream.avail_out = kOutputStep;
        status = BZ2_bzCompress(&stream, BZ_FINISH);
        if (status < 0) throw Error("BZip2 cannot pack the bytes (code {})", status);
        output.append(block.data(), kOutputStep - stream.avail_out);
    }
    return output;
}

std::string DecompressedBytes(std::string_view bytes) {
    requireCountable(bytes);
    std::string output;
    // The first stream is unpacked without a look at its signature, so empty input throws instead
    // of giving an empty string. Later streams add to the same output, which makes the limit count
    // for their sum.
    bytes = Unpacker(bytes).unpackOnto(output, kLargestUnpackedBytes);
    // Packers that work in parallel write one stream after another, and each is part of the whole.
    while (!bytes.empty()) {
        if (!bytes.starts_with(kStreamSignature))
            throw Error("{} bytes after the BZip2 data are not a stream of it", bytes.size());
        bytes = Unpacker(bytes).unpackOnto(output, kLargestUnpackedBytes);
    }
    return output;
}

bool SaveCompressedBytes(const std::string& path, std::string_view bytes) {
    return WriteBytesToFile(path, CompressedBytes(bytes), false);
}

std::optional<std::string> LoadCompressedBytes(const std::string& path) {
    const auto packed = ReadBytesFromFile(path);
    // Nothing means that the file could not be read; bytes that were read but are damaged throw
    // from the next line.
    if (!packed) return std::nullopt;
    return DecompressedBytes(*packed);
}

std::optional<std::string> DecompressedBytesAndSave(const std::string& source, const std::string& destination) {
    auto bytes = LoadCompressedBytes(source);
    // The result reflects reading and unpacking. A failed write does not change it and shows in
    // LastException.
    if (bytes) WriteBytesToFile(destination, *bytes, false);
    return bytes;
}

void CreateZipFile(const std::string& folder, const std::string& zipPath) {
    if (!IsDirectoryExits(folder)) return fmt::print("Cannot find directory '{}'\n", Engine::printable(folder));
    try {
        // Entry names are relative to the folder: "a/b/c.txt" packed from "a" is stored as
        // "b/c.txt". The file contents are held in memory together until the archive is built, and
        // the target is replaced after that, so a file that cannot be read leaves an existing
        // archive alone.
        std::vector<ZipEntry> entries;
        for (const auto& file : Detail::filesBelow(folder))
            if (!file.native().ends_with(".meta"))
                entries.push_back({file.lexically_relative(folder), Files::read(file)});
        Files::replaceAtomically(Detail::checkedPath(zipPath), makeZip(entries, std::time(nullptr)));
    } catch (const std::exception& error) {
        // The failure is stored first, because the line printed next is read back from
        // GetLastException.
        Detail::remember("CreateZipFile", error);
        fmt::print("Exception during processing {}\n", Engine::printable(GetLastException()));
    }
}

}  // namespace Tarvik::FileTool
