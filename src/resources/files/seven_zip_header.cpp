#include "resources/files/seven_zip_header.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/error.h"
#include "framework/prelude.h"
#include "resources/files/seven_zip_unpack.h"

namespace Tarvik::Un7zip {
namespace {

constexpr std::string_view kSignature = "7z\xBC\xAF\x27\x1C";
constexpr std::size_t kStartHeaderBytes = 32;
constexpr std::size_t kHeaderOffsetAt = 12;  // then its length, both counted from the end of the start header

// The ids of the header's parts.
constexpr std::uint8_t kEnd = 0x00;
constexpr std::uint8_t kHeader = 0x01;
constexpr std::uint8_t kArchiveProperties = 0x02;
constexpr std::uint8_t kAdditionalStreamsInfo = 0x03;
constexpr std::uint8_t kMainStreamsInfo = 0x04;
constexpr std::uint8_t kFilesInfo = 0x05;
constexpr std::uint8_t kPackInfo = 0x06;
constexpr std::uint8_t kUnpackInfo = 0x07;
constexpr std::uint8_t kSubStreamsInfo = 0x08;
constexpr std::uint8_t kSize = 0x09;
constexpr std::uint8_t kCrc = 0x0A;
constexpr std::uint8_t kFolder = 0x0B;
constexpr std::uint8_t kCodersUnpackSize = 0x0C;
constexpr std::uint8_t kNumUnpackStream = 0x0D;
constexpr std::uint8_t kEmptyStream = 0x0E;
constexpr std::uint8_t kEncodedHeader = 0x17;

// The coders that ask for memory by their properties, and where the request stands in them.
struct MemoryClaim {
    std::string_view id;
    std::size_t propertiesSize;
    std::size_t at;
};
constexpr MemoryClaim kLzma = {"\x03\x01\x01", 5, 1};
constexpr MemoryClaim kPpmd = {"\x03\x04\x01", 5, 1};
constexpr std::string_view kLzma2 = "\x21";
constexpr std::uint8_t kLargestLzma2Code = 40;

// 7-Zip's own bound on a folder's coders, and on its streams in and out.
constexpr std::uint64_t kMostFolderStreams = 64;

// What the library holds for each thing that a header describes, besides the header itself, while it reads the
// archive: how much its 7z reader's peak memory grows with each, measured with headers of millions, rounded up.
constexpr std::uint64_t kFolderMemory = 160;
constexpr std::uint64_t kCoderMemory = 72;
constexpr std::uint64_t kPackedStreamMemory = 16;
constexpr std::uint64_t kFileMemory = 96;
constexpr std::uint64_t kFileStreamMemory = 16;

constexpr std::uint8_t kIdSizeBits = 0x0F, kComplexCoder = 0x10, kHasProperties = 0x20;

std::uint64_t saturatingSum(std::uint64_t a, std::uint64_t b) {
    return a > ~std::uint64_t{0} - b ? ~std::uint64_t{0} : a + b;
}

std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
    return number;
}

/// The header's fields, read front to back. Running out is an error.
class HeaderReader {
public:
    explicit HeaderReader(std::string_view bytes) : rest_(bytes) {}

    std::string_view take(std::uint64_t count) {
        if (count > rest_.size()) throw Error("its header ends inside a field");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1)[0]); }

    /// 7z's numbers: the leading ones of the first byte count the bytes that follow, and its other bits go on top.
    std::uint64_t number() {
        const std::uint8_t first = byte();
        std::size_t extra = 0;
        while (extra < 8 && (first & (0x80 >> extra))) ++extra;
        const std::uint64_t low = littleEndian(take(extra));
        if (extra >= 7) return low;  // no bits of the first byte are left
        return low | std::uint64_t{first & (0x7Fu >> extra)} << (8 * extra);
    }

    /// A count of things that each take at least a byte, so that a claim of more than are left is refused.
    std::uint64_t count() {
        const std::uint64_t claimed = number();
        if (claimed > rest_.size()) throw Error("its header claims {} items in {} bytes", claimed, rest_.size());
        return claimed;
    }

    std::uint8_t peek() const { return rest_.empty() ? kEnd : static_cast<std::uint8_t>(rest_[0]); }

private:
    std::string_view rest_;
};

void requireModestCoder(std::string_view id, std::string_view properties) {
    std::uint64_t memory = 0;
    for (const MemoryClaim& claim : {kLzma, kPpmd})
        if (id == claim.id && properties.size() >= claim.propertiesSize)
            memory = littleEndian(properties.substr(claim.at, 4));
    if (id == kLzma2 && !properties.empty()) {
        const std::uint8_t code = static_cast<std::uint8_t>(properties[0]);
        memory = code > kLargestLzma2Code ? ~std::uint64_t{0} : (std::uint64_t{2} | (code & 1)) << (code / 2 + 11);
    }
    if (memory > kLargestCoderMemory)
        throw Error("a coder of it asks for {} bytes of memory, and one may have at most {}", memory,
                    kLargestCoderMemory);
}

struct Bond {
    std::uint64_t input, output;
};

/// A folder of the header: coders whose outputs feed one another's inputs.
struct Folder {
    std::vector<Coder> coders;
    bool simple = true;  // every coder reads one stream and gives one
    std::vector<Bond> bonds;
    std::uint64_t outputs = 0;
    std::uint64_t packedStreams = 0;  // the inputs that no coder feeds
};

Folder readFolder(HeaderReader& header) {
    Folder folder;
    std::uint64_t inputs = 0;
    const std::uint64_t coders = header.count();
    if (coders > kMostFolderStreams)
        throw Error("a folder of its header has {} coders, and 7z allows at most {}", coders, kMostFolderStreams);
    for (std::uint64_t coder = 0; coder < coders; ++coder) {
        const std::uint8_t flags = header.byte();
        const std::string_view id = header.take(flags & kIdSizeBits);
        const bool complex = flags & kComplexCoder;
        const std::uint64_t in = complex ? header.count() : 1, out = complex ? header.count() : 1;
        inputs += in;
        folder.outputs += out;
        if (inputs > kMostFolderStreams || folder.outputs > kMostFolderStreams)
            throw Error("a folder of its header has more than {} streams", kMostFolderStreams);
        folder.simple = folder.simple && in == 1 && out == 1;
        const std::string_view properties = flags & kHasProperties ? header.take(header.number()) : "";
        requireModestCoder(id, properties);
        folder.coders.push_back({id, properties});
    }
    if (folder.outputs == 0) throw Error("a folder of its header has no coder");
    for (std::uint64_t bound = 0; bound < folder.outputs - 1; ++bound) {
        const std::uint64_t input = header.number();
        folder.bonds.push_back({input, header.number()});
    }
    folder.packedStreams = inputs - std::min(inputs, folder.outputs - 1);
    if (folder.packedStreams > 1)
        for (std::uint64_t stream = 0; stream < folder.packedStreams; ++stream) header.number();
    return folder;
}

/// Which of `count` items have a checksum, read past the checksums.
std::vector<bool> readChecksums(HeaderReader& header, std::uint64_t count) {
    const bool all = header.byte() != 0;
    const std::string_view bits = all ? "" : header.take((count + 7) / 8);
    std::vector<bool> defined;
    for (std::uint64_t item = 0; item < count; ++item)
        defined.push_back(all || (static_cast<std::uint8_t>(bits[item / 8]) & (0x80 >> item % 8)));
    header.take(4 * static_cast<std::uint64_t>(std::ranges::count(defined, true)));
    return defined;
}

struct PackInfo {
    std::uint64_t position = 0;  // counted from the end of the start header
    std::uint64_t streams = 0;
    std::uint64_t firstSize = 0;
    std::uint64_t totalSize = 0;
};

PackInfo readPackInfo(HeaderReader& header) {
    PackInfo info;
    info.position = header.number();
    info.streams = header.count();
    for (std::uint8_t part = header.byte(); part != kEnd; part = header.byte()) {
        if (part == kSize)
            for (std::uint64_t stream = 0; stream < info.streams; ++stream) {
                const std::uint64_t size = header.number();
                if (stream == 0) info.firstSize = size;
                info.totalSize = saturatingSum(info.totalSize, size);
            }
        else if (part == kCrc)
            readChecksums(header, info.streams);
        else
            throw Error("its header holds the unknown part {} among the packed streams", part);
    }
    return info;
}

/// How many of each thing a header describes, all of which the library holds while it reads the archive.
struct Description {
    std::uint64_t headerBytes = 0;
    std::uint64_t folders = 0, coders = 0, packedStreams = 0, files = 0, fileStreams = 0;
};

/// Throws when the library would hold more than `kLargestDescriptionMemory` for the description, naming the part
/// that takes the most. Called as each count is read, before it is walked.
void requireModestDescription(const Description& description) {
    const auto cost = [](std::uint64_t count, std::uint64_t each) {
        return count > ~std::uint64_t{0} / each ? ~std::uint64_t{0} : count * each;
    };
    const std::tuple<std::uint64_t, std::uint64_t, std::string_view> parts[] = {
        {description.folders, kFolderMemory, "folders"},
        {description.coders, kCoderMemory, "coders"},
        {description.packedStreams, kPackedStreamMemory, "packed streams"},
        {description.files, kFileMemory, "files"},
        {description.fileStreams, kFileStreamMemory, "streams of files"},
    };
    std::uint64_t memory = description.headerBytes, most = 0;
    const auto* largest = &parts[0];
    for (const auto& part : parts) {
        const std::uint64_t taken = cost(std::get<0>(part), std::get<1>(part));
        memory = saturatingSum(memory, taken);
        if (taken > most) {
            most = taken;
            largest = &part;
        }
    }
    if (memory > kLargestDescriptionMemory)
        throw Error(
            "its header describes {} {}, for which the library would take about {} bytes of memory, and an "
            "archive's description may take at most {}",
            std::get<0>(*largest), std::get<2>(*largest), memory, kLargestDescriptionMemory);
}

/// Walks the description of the streams: where they are packed, the folders that unpack them, and the streams of
/// files that the folders give. `headerOffset` is where the stored header begins, before which the streams lie.
void checkStreams(HeaderReader& header, std::uint64_t headerOffset, Description& description) {
    if (header.peek() == kPackInfo) {
        header.byte();
        const PackInfo pack = readPackInfo(header);
        description.packedStreams = pack.streams;
        requireModestDescription(description);
        if (pack.position > headerOffset || pack.totalSize > headerOffset - pack.position)
            throw Error("its packed streams claim {} bytes at {}, but its header begins at {}", pack.totalSize,
                        pack.position, headerOffset);
    }
    // 7z gives each folder one stream of a file unless the header says otherwise.
    std::vector<std::uint64_t> outputs;
    std::vector<bool> checksums;
    if (header.peek() == kUnpackInfo) {
        header.byte();
        if (header.byte() != kFolder) throw Error("its header lacks the folders of its streams");
        description.folders = header.count();
        requireModestDescription(description);
        if (header.byte() != 0) throw Error("its header keeps the folders of its streams elsewhere");
        std::uint64_t packedStreams = 0;
        for (std::uint64_t folder = 0; folder < description.folders; ++folder) {
            const Folder read = readFolder(header);
            outputs.push_back(read.outputs);
            packedStreams += read.packedStreams;
            description.coders += read.coders.size();
        }
        requireModestDescription(description);
        if (packedStreams != description.packedStreams)
            throw Error("its folders read {} packed streams, but its header lists {}", packedStreams,
                        description.packedStreams);
        if (header.byte() != kCodersUnpackSize) throw Error("its header lacks the unpacked sizes of its folders");
        for (const std::uint64_t count : outputs)
            for (std::uint64_t output = 0; output < count; ++output) header.number();
        for (std::uint8_t part = header.byte(); part != kEnd; part = header.byte()) {
            if (part != kCrc) throw Error("its header holds the unknown part {} among the folders", part);
            checksums = readChecksums(header, description.folders);
        }
    }
    checksums.resize(description.folders);
    std::vector<std::uint64_t> fileStreams(description.folders, 1);
    description.fileStreams = description.folders;
    if (header.peek() != kSubStreamsInfo) return;
    header.byte();
    std::uint8_t part = header.byte();
    if (part == kNumUnpackStream) {
        description.fileStreams = 0;
        for (std::uint64_t& streams : fileStreams) {
            streams = header.number();
            description.fileStreams = saturatingSum(description.fileStreams, streams);
        }
        requireModestDescription(description);
        part = header.byte();
    }
    if (part == kSize) {
        for (const std::uint64_t streams : fileStreams)
            for (std::uint64_t stream = 1; stream < streams; ++stream) header.number();
        part = header.byte();
    }
    // The streams of files whose checksums the folders do not give.
    std::uint64_t unchecked = 0;
    for (std::size_t folder = 0; folder < fileStreams.size(); ++folder)
        if (fileStreams[folder] != 1 || !checksums[folder]) unchecked += fileStreams[folder];
    for (; part != kEnd; part = header.byte()) {
        if (part != kCrc) throw Error("its header holds the unknown part {} among the streams of files", part);
        readChecksums(header, unchecked);
    }
}

/// Walks the files' description as far as the files that have no stream, so that the rest may be matched with the
/// streams of files.
void checkFiles(HeaderReader& header, Description& description) {
    std::uint64_t withStreams = 0;
    if (header.peek() == kFilesInfo) {
        header.byte();
        description.files = header.count();
        requireModestDescription(description);
        withStreams = description.files;
        for (std::uint64_t property = header.number(); property != kEnd; property = header.number()) {
            const std::string_view value = header.take(header.number());
            if (property != kEmptyStream) continue;
            withStreams = description.files;
            for (std::uint64_t file = 0; file < description.files && file / 8 < value.size(); ++file)
                if (static_cast<std::uint8_t>(value[file / 8]) & (0x80 >> file % 8)) --withStreams;
        }
    }
    if (withStreams != description.fileStreams)
        throw Error("its header describes {} streams of files, but {} of its files have a stream",
                    description.fileStreams, withStreams);
}

void checkHeader(std::string_view bytes, std::uint64_t headerOffset) {
    HeaderReader header(bytes);
    Description description{.headerBytes = bytes.size()};
    const std::uint8_t kind = header.byte();
    if (kind == kEncodedHeader) throw Error("its packed header unpacks to another packed header");
    if (kind != kHeader) throw Error("its header begins with the unknown part {}", kind);
    if (header.peek() == kArchiveProperties) {
        header.byte();
        while (header.number() != kEnd) header.take(header.number());
    }
    if (header.peek() == kAdditionalStreamsInfo) {
        header.byte();
        checkStreams(header, headerOffset, description);
        return;  // what follows them is of no concern, since the library does not read such archives
    }
    if (header.peek() == kMainStreamsInfo) {
        header.byte();
        checkStreams(header, headerOffset, description);
        if (header.byte() != kEnd) throw Error("its header holds an unknown part among its streams");
    }
    checkFiles(header, description);
}

/// A packed header's description, as 7-Zip writes it: one packed stream and one folder that unpacks it.
struct PackedHeader {
    PackInfo pack;
    Folder folder;
    std::vector<std::uint64_t> sizes;  // of each output of the folder
    std::optional<std::uint32_t> checksum;
};

PackedHeader readPackedHeader(HeaderReader& header) {
    PackedHeader packed;
    if (header.byte() != kPackInfo) throw Error("its packed header lacks its packed stream");
    packed.pack = readPackInfo(header);
    if (header.byte() != kUnpackInfo || header.byte() != kFolder) throw Error("its packed header lacks its coders");
    const std::uint64_t folders = header.count();
    if (header.byte() != 0) throw Error("its header keeps the folders of its streams elsewhere");
    if (packed.pack.streams != 1 || folders != 1)
        throw Error("its packed header lies in {} streams for {} folders, where 7z writes one of each",
                    packed.pack.streams, folders);
    packed.folder = readFolder(header);
    if (header.byte() != kCodersUnpackSize) throw Error("its packed header lacks its unpacked size");
    for (std::uint64_t output = 0; output < packed.folder.outputs; ++output) packed.sizes.push_back(header.number());
    if (header.peek() == kCrc) {
        header.byte();
        const bool defined = header.byte() != 0 || (header.byte() & 0x80);
        if (defined) packed.checksum = static_cast<std::uint32_t>(littleEndian(header.take(4)));
    }
    return packed;
}

/// The order in which the folder's coders unpack: from the one that gives the result to the one that reads the
/// packed stream. 7-Zip packs a header by coders in one line.
std::vector<std::size_t> unpackingOrder(const Folder& folder) {
    if (!folder.simple) throw Error("its header is packed by a coder of several streams, which is not unpacked here");
    const std::size_t coders = folder.coders.size();
    const auto takesOutput = [&folder](std::size_t coder) {
        return std::ranges::any_of(folder.bonds, [coder](const Bond& bond) { return bond.output == coder; });
    };
    std::size_t coder = 0;
    while (coder < coders && takesOutput(coder)) ++coder;
    std::vector<std::size_t> order;
    while (coder < coders && order.size() <= coders) {
        order.push_back(coder);
        const auto feeder = std::ranges::find(folder.bonds, std::uint64_t{coder}, &Bond::input);
        if (feeder == folder.bonds.end()) break;
        coder = static_cast<std::size_t>(std::min<std::uint64_t>(feeder->output, coders));
    }
    if (order.size() != coders) throw Error("the coders of its packed header are not bound in one line");
    return order;
}

/// The header that the packed one holds, read from the archive within the bounds of a header.
std::string unpackedHeader(std::ifstream& file, std::uint64_t headerOffset, std::string_view stored) {
    HeaderReader header(stored);
    header.byte();
    const PackedHeader packed = readPackedHeader(header);
    const auto [position, streams, packedSize, totalSize] = packed.pack;
    // The library reads the packed header from between the start header and the header that describes it.
    if (position > headerOffset || packedSize > headerOffset - position)
        throw Error("its packed header claims {} bytes at {}, but its description begins at {}", packedSize, position,
                    headerOffset);
    if (packedSize > kLargestHeaderBytes)
        throw Error("its packed header takes {} bytes, and one may take at most {}", packedSize, kLargestHeaderBytes);
    const std::vector<std::size_t> order = unpackingOrder(packed.folder);
    const std::uint64_t size = packed.sizes[order.front()];
    if (size > kLargestHeaderBytes)
        throw Error("its header unpacks to {} bytes, and one may take at most {}", size, kLargestHeaderBytes);

    std::string bytes(packedSize, '\0');
    file.seekg(static_cast<std::streamoff>(kStartHeaderBytes + position));
    if (!file.read(bytes.data(), static_cast<std::streamsize>(packedSize)))
        throw Error("cannot read its packed header");
    std::vector<Coder> coders;
    for (const std::size_t coder : order) coders.push_back(packed.folder.coders[coder]);
    return unpackHeader(coders, bytes, packed.sizes[order.back()], size, packed.checksum);
}

}  // namespace

void requireModestHeader(const std::string& archivePath) {
    std::ifstream file(archivePath, std::ios::binary);
    if (!file) throw Error("cannot open it");
    std::string start(kStartHeaderBytes, '\0');
    start.resize(static_cast<std::size_t>(file.read(start.data(), kStartHeaderBytes).gcount()));
    if (!start.starts_with(kSignature)) throw Error("it is not a 7z archive");
    if (start.size() < kStartHeaderBytes) throw Error("it ends inside its start header");

    const std::uint64_t offset = littleEndian(std::string_view(start).substr(kHeaderOffsetAt, 8));
    const std::uint64_t length = littleEndian(std::string_view(start).substr(kHeaderOffsetAt + 8, 8));
    const std::uint64_t rest = std::filesystem::file_size(archivePath) - kStartHeaderBytes;
    // The library reads ahead as far as a length in the header says, allocating that much before it finds the bytes
    // missing.
    if (offset > rest || length > rest - offset)
        throw Error("its header claims {} bytes at {}, but only {} follow its start", length, offset, rest);
    if (length > kLargestHeaderBytes)
        throw Error("its header takes {} bytes, and one may take at most {}", length, kLargestHeaderBytes);
    if (length == 0) return;  // an archive of nothing is its start header alone

    std::string header(length, '\0');
    file.seekg(static_cast<std::streamoff>(kStartHeaderBytes + offset));
    if (!file.read(header.data(), static_cast<std::streamsize>(length))) throw Error("cannot read its header");
    if (header.front() == static_cast<char>(kEncodedHeader)) header = unpackedHeader(file, offset, header);
    checkHeader(header, offset);
}

}  // namespace Tarvik::Un7zip
