/*
 * Checks the zip reader, with the WWWZip requests on top of it, and the 7z extraction, which is
 * fed archives made by the 7z program and then altered byte by byte. The helpers between the two
 * encode numbers and coders as a 7z header does: withPackedHeader replaces a plain header by a
 * packed one and its description, while withHeader and headerOf build archives that carry no file
 * data. An altered archive mostly gets its checksums mended, so that the fault found is the one
 * that was planted. The last test starts every case from the same sound archive and expects one
 * logged reason and no output.
 */
#include <gmock/gmock.h>
#include <lzma.h>

#include <limits>

#include "engine/core/files.h"
#include "resources/files/file_tool.h"
#include "resources/files/seven_zip_header.h"
#include "resources/files/un7zip.h"
#include "resources/files/zip_reader.h"
#include "support/checksums.h"
#include "support/folder_contents.h"
#include "support/log_capture.h"
#include "support/process.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;

TEST(ZipReader, ReadsEachEntryWhateverItsCaseUntilClosed) {
    const TempFolder folder;
    const std::string large(5000, 'x');
    // Begins with a UTF-8 byte order mark, which has to come back unchanged from each way of
    // reading text.
    const std::string marked = "\xEF\xBB\xBFtext";
    ZipReader reader(folder.write("a.zip", makeZip({{"dir/large", large}, {"marked", marked}})));
    const LogCapture log;

    EXPECT_EQ(reader.GetFileEntry("DIR/Large")->size, large.size());
    EXPECT_EQ(reader.ReadFileToByteArray("DIR/LARGE"), large);
    EXPECT_EQ(reader.ReadFileToString("marked"), marked);
    // The entry is dir/large, and its last part alone does not find it. The message logged shows
    // that reading a string goes through ReadFileToByteArray.
    EXPECT_EQ(reader.ReadFileToString("large"), std::nullopt);
    EXPECT_THAT(log.errors, ElementsAre("--->ReadFileToByteArray error entry not found"));
    EXPECT_EQ(WWWZip(&reader, "Marked").text(), marked);
    EXPECT_EQ(WWWZip(&reader, "other").error(), "entry not found");

    // Neither file can be opened, one being absent and the other cut short. The error names the
    // path in both cases.
    for (const std::string& path : {folder / "missing.zip", folder.write("damaged.zip", "PK")})
        EXPECT_THAT(errorOf([&] { reader.Open(path); }), HasSubstr(path));
    // A failed Open leaves the reader closed, so the entries of the archive it had open before are
    // gone too.
    EXPECT_FALSE(reader.Exists("marked"));
    const WWWZip closed(&reader, "marked");
    EXPECT_EQ(closed.error(), "zipfile not loaded");
    EXPECT_FALSE(closed.bytes() || closed.text());
}

// Writes the lowest byte first and drops what does not fit: 0x0102 in 4 bytes becomes 02 01 00 00.
// At most 8 bytes may be asked for, as a shift by 64 bits is undefined.
std::string littleEndian(std::uint64_t number, std::size_t bytes) {
    std::string encoded;
    for (std::size_t i = 0; i < bytes; ++i) encoded += static_cast<char>(number >> (8 * i));
    return encoded;
}

// Goes from the last byte, the highest, to the first. Without the cast a byte above 0x7F could
// count as negative and set all the higher bits. No bytes give 0.
std::uint64_t littleEndianOf(std::string_view bytes) {
    std::uint64_t number = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
    return number;
}

/// 7z's longest form of a number, which every reader takes.
std::string sevenZipNumber(std::uint64_t number) {
    // The first byte says that eight more follow. The length is therefore 9 for any number, which
    // lets the tests below overwrite one number with another in place.
    return '\xFF' + littleEndian(number, 8);
}

/// How a header is stored packed.
struct HeaderPacking {
    // The description of a packed header states one unpacked size for each coder.
    std::size_t coders;
    std::string folder;  // the coders and their bonds, in 7z's bytes
    // Must do the reverse of what the coders in folder do, or the header does not come back.
    std::function<std::string(std::string_view)> pack;
    std::uint64_t claimedSize = 0;  // when not 0, what the description claims in place of the header's size
    // Applied by XOR to the checksum in the description, so 0 leaves it right.
    std::uint32_t checksumChange = 0;
};

HeaderPacking byCopying() {
    // The layout is the one byLiblzma builds: the number of coders, then the size of the id, then
    // the id. The suffix s keeps the zero byte, at which a plain literal would end.
    return {1, "\x01\x01\x00"s, [](std::string_view header) { return std::string(header); }};
}

HeaderPacking byBzip2() {
    // The three id bytes after the size are those that the last test expects to be named as
    // 040202.
    return {1, "\x01\x03\x04\x02\x02", [](std::string_view header) { return FileTool::CompressedBytes(header); }};
}

/// Packs with liblzma's filters, given from the one that reads the header to LZMA; 7z lists and binds them the
/// other way round.
HeaderPacking byLiblzma(std::vector<std::pair<std::string, lzma_vli>> coders) {
    // The filters point into the two option structs, so the caller must keep these alive as long
    // as the filters. The coders are captured by copy because packing happens after byLiblzma has
    // returned.
    const auto chain = [coders](lzma_options_lzma& lzma, lzma_options_delta& delta) {
        lzma_lzma_preset(&lzma, 0);
        delta = {.type = LZMA_DELTA_TYPE_BYTE, .dist = 4};
        std::vector<lzma_filter> filters;
        // The x86 filter takes no options, delta has its own, and both kinds of LZMA share one
        // struct.
        for (const auto& [id, filter] : coders)
            filters.push_back({filter, filter == LZMA_FILTER_DELTA ? static_cast<void*>(&delta)
                                       : filter == LZMA_FILTER_X86 ? nullptr
                                                                   : &lzma});
        // liblzma has no count of filters and reads on to this end mark.
        filters.push_back({LZMA_VLI_UNKNOWN, nullptr});
        return filters;
    };
    lzma_options_lzma lzma;
    lzma_options_delta delta;
    const std::vector<lzma_filter> filters = chain(lzma, delta);
    HeaderPacking packing{coders.size(), std::string(1, static_cast<char>(coders.size()))};
    // Runs backwards to turn the order round: of x86 and LZMA, LZMA is written first.
    for (std::size_t i = coders.size(); i-- > 0;) {
        std::uint32_t size = 0;
        EXPECT_EQ(lzma_properties_size(&size, &filters[i]), LZMA_OK);
        std::string properties(size, '\0');
        EXPECT_EQ(lzma_properties_encode(&filters[i], reinterpret_cast<std::uint8_t*>(properties.data())), LZMA_OK);
        const std::string& id = coders[i].first;
        // The low bits hold the id's size, and 0x20 says that properties follow. LZMA has a 3-byte
        // id and 5 bytes of properties, so it begins 23 03 01 01 05, the bytes that the last test
        // searches for as kLzma.
        packing.folder += static_cast<char>(id.size() | (size ? 0x20 : 0)) + id;
        if (size) packing.folder += static_cast<char>(size) + properties;
    }
    // Binds the input of each coder to the output of the one before it. Two coders need one bond,
    // 1 to 0, and a single coder needs none.
    for (std::size_t coder = 1; coder < coders.size(); ++coder)
        packing.folder += {static_cast<char>(coder), static_cast<char>(coder - 1)};
    // Builds the chain anew, as the options used above are gone by the time this runs.
    packing.pack = [chain](std::string_view header) {
        lzma_options_lzma lzma;
        lzma_options_delta delta;
        const std::vector<lzma_filter> filters = chain(lzma, delta);
        // Short input can grow when packed, and the encoder fails when its buffer is full, so
        // there is room to spare. The unused rest is cut off below.
        std::string packed(header.size() * 2 + 1024, '\0');
        std::size_t size = 0;
        EXPECT_EQ(
            lzma_raw_buffer_encode(filters.data(), nullptr, reinterpret_cast<const std::uint8_t*>(header.data()),
                                   header.size(), reinterpret_cast<std::uint8_t*>(packed.data()), &size, packed.size()),
            LZMA_OK);
        return packed.substr(0, size);
    };
    return packing;
}

/// 7-Zip's way.
HeaderPacking byLzma() {
    return byLiblzma({{"\x03\x01\x01", LZMA_FILTER_LZMA1}});
}

/// The archive with its plain header stored packed before a description of it, as 7-Zip stores large headers.
std::string withPackedHeader(std::string archive, const HeaderPacking& packing) {
    // The start header takes 32 bytes. Byte 12 holds where the header begins, counted from the end
    // of those 32, and byte 20 holds its size: an offset of 100 means byte 132.
    const std::uint64_t offset = littleEndianOf(archive.substr(12, 8)), size = littleEndianOf(archive.substr(20, 8));
    const std::string header = archive.substr(32 + offset, size);
    const std::string packed = packing.pack(header);
    // The coders used here keep the unpacked length, so the same size is repeated for each of
    // them.
    std::string sizes;
    for (std::size_t output = 0; output < packing.coders; ++output)
        sizes += sevenZipNumber(packing.claimedSize ? packing.claimedSize : header.size());
    // Taken over the header as it is when unpacked, not over the packed bytes.
    const auto checksum = lzma_crc32(reinterpret_cast<const std::uint8_t*>(header.data()), header.size(), 0);
    const std::string description = "\x17\x06" + sevenZipNumber(offset) + "\x01\x09" + sevenZipNumber(packed.size()) +
                                    "\0\x07\x0B\x01\0"s + packing.folder + "\x0C" + sizes + "\x0A\x01" +
                                    littleEndian(checksum ^ packing.checksumChange, 4) + "\0\0"s;
    // Cuts off the plain header, so the packed one starts at the same offset that the description
    // states.
    archive.resize(32 + offset);
    archive += packed + description;
    // The start header now has to point to the description, which lies behind the packed header:
    // with an offset of 100 and 80 packed bytes it is at 180. Both numbers are replaced together,
    // as they lie side by side.
    archive.replace(12, 16, littleEndian(offset + packed.size(), 8) + littleEndian(description.size(), 8));
    mendSevenZip(archive);
    return archive;
}

class SevenZip : public testing::Test {
protected:
    // Three files that differ in kind: a short one, an empty one, and a large one in a subfolder
    // with a name outside ASCII.
    SevenZip() {
        folder.write("in/a.txt", "first");
        folder.write("in/empty", "");
        folder.write("in/deep/界.bin", std::string(1'000'000, 'x'));
        run({"a", archive, folder / "in/*"});
    }

    static void run(const Arguments& arguments) {
        // The UTF-8 locale lets 7z take the name that is not ASCII as it is.
        const Outcome outcome = Process("7z", arguments, {"LC_ALL=C.UTF-8"}).wait();
        EXPECT_EQ(outcome.status, 0) << outcome;
    }

    std::int32_t extract() { return Un7zip::doExtract7z(archive, folder / "out/here", progress, total); }

    /// The files packed in the way given, in an archive whose header is left plain.
    std::string withPlainHeader(const char* way) {
        // 7z adds to an archive that exists, so the old one has to go first.
        std::filesystem::remove(archive);
        run({"a", way, "-mhc=off", archive, folder / "in/*"});
        return Files::read(archive);
    }

    // Declared before archive, whose path is made from it.
    TempFolder folder;
    std::string archive = folder / "a.7z";
    // Starts at -1, so a count that was never written cannot pass for a 0.
    std::int32_t progress[1] = {-1};
    std::int32_t total[1] = {-1};
};

TEST_F(SevenZip, ExtractsAndCountsTheFiles) {
    // Longer than the file that replaces it, so an extraction that did not shorten it would leave
    // its tail behind.
    folder.write("out/here/a.txt", "a longer text that is replaced");
    EXPECT_EQ(extract(), Un7zip::kExtracted);
    EXPECT_EQ(contentsOf(folder / "out/here"), contentsOf(folder / "in"));
    EXPECT_EQ(progress[0], 3);
    EXPECT_EQ(total[0], 3);

    // Each way of packing describes its coders differently, in a header that is packed or not.
    for (const char* way : {"-m0=copy", "-m0=lzma", "-m0=bzip2", "-m0=deflate", "-m0=ppmd:mem=192m", "-mhc=off"}) {
        std::filesystem::remove(archive);
        // Removed each round, so that files of an earlier one cannot stand in for files that this
        // one fails to write.
        std::filesystem::remove_all(folder / "out");
        run({"a", way, "-mx=9", archive, folder / "in/*"});
        EXPECT_EQ(extract(), Un7zip::kExtracted) << way;
        EXPECT_EQ(contentsOf(folder / "out/here"), contentsOf(folder / "in")) << way;
    }

    // 7-Zip packs a header by LZMA alone; other coders that liblzma unpacks are as safe.
    const std::pair<const char*, HeaderPacking> packings[] = {
        {"copy", byCopying()},
        {"delta, LZMA2", byLiblzma({{"\x03", LZMA_FILTER_DELTA}, {"\x21", LZMA_FILTER_LZMA2}})},
        {"x86, LZMA", byLiblzma({{"\x03\x03\x01\x03", LZMA_FILTER_X86}, {"\x03\x01\x01", LZMA_FILTER_LZMA1}})},
    };
    for (const auto& [name, packing] : packings) {
        // Only the header is packed in the way under test. The files inside stay packed by LZMA2.
        Files::write(archive, withPackedHeader(withPlainHeader("-m0=lzma2"), packing));
        std::filesystem::remove_all(folder / "out");
        EXPECT_EQ(extract(), Un7zip::kExtracted) << name;
        EXPECT_EQ(contentsOf(folder / "out/here"), contentsOf(folder / "in")) << name;
    }

    // An archive of nothing is its start header alone.
    std::filesystem::remove(archive);
    std::filesystem::create_directories(folder / "none");
    run({"a", archive, folder / "none/*"});
    EXPECT_EQ(extract(), Un7zip::kExtracted);
}

/// An archive of nothing but the header, whose checksums are left at 0.
std::string withHeader(const std::string& header) {
    // The length is given because the signature contains a zero byte. With the 24 zeros it makes
    // the 32 bytes of the start header.
    std::string archive = std::string("7z\xBC\xAF\x27\x1C\0\4", 8) + std::string(24, '\0') + header;
    // Only the size is filled in. The offset stays 0, so the header follows the start header
    // directly.
    archive.replace(20, 8, littleEndian(header.size(), 8));
    return archive;
}

/// A header of folders that each copy an empty packed stream, and of files named "a" that have no stream.
std::string headerOf(std::size_t folders, std::size_t files) {
    std::string header = "\x01";
    if (folders > 0) {
        // The numbers of packed streams and of folders agree, and every size is 0. The tests below
        // break this agreement on purpose.
        header += "\x04\x06\0"s + sevenZipNumber(folders) + '\x09' + std::string(folders, '\0') + "\0\x07\x0B"s +
                  sevenZipNumber(folders) + '\0';
        for (std::size_t folder = 0; folder < folders; ++folder) header += "\x01\x01\0"s;
        header += '\x0C' + std::string(folders, '\0') + "\0\0"s;
    }
    if (files > 0) {
        // One bit for each file, rounded up to whole bytes: 9 files need (9 + 7) / 8 = 2.
        const std::string noStream((files + 7) / 8, '\xFF');
        std::string names = "\0"s;
        // Each name is "a" in UTF-16 with its closing zero, 4 bytes in all. With the zero byte in
        // front, one file gives a property of 5 bytes.
        for (std::size_t file = 0; file < files; ++file) names += "a\0\0\0"s;
        header += '\x05' + sevenZipNumber(files) + '\x0E' + sevenZipNumber(noStream.size()) + noStream + '\x11' +
                  sevenZipNumber(names.size()) + names + '\0';
    }
    return header + '\0';
}

TEST_F(SevenZip, WritesNothingOfAnUnsafeOrDamagedArchive) {
    // The fixture's archive as it was made, put back before each case.
    const std::string sound = Files::read(archive);
    const std::string kLzma = "\x23\x03\x01\x01\x05", kPpmd = "\x23\x03\x04\x01\x05";
    // The memory that the last coder of the kind asks for replaced, and the checksums mended.
    const auto claimed = [](std::string bytes, const std::string& coder, const char* memory) {
        // The last match is taken, and the byte after the pattern is skipped, since the memory
        // follows it as four bytes with the lowest first: 00 00 00 F0 is 4026531840. The length is
        // passed because the text may contain zero bytes.
        bytes.replace(bytes.rfind(coder) + coder.size() + 1, 4, memory, 4);
        mendSevenZip(bytes);
        return bytes;
    };
    const auto claiming = [&](const char* way, const std::string& coder, const char* memory) {
        return claimed(withPlainHeader(way), coder, memory);
    };
    std::filesystem::create_symlink("..", folder / "link");
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { run({"rn", archive, "empty", "../escaped"}); }, "leads out"},
        {[&] { run({"a", "-spf", archive, folder / "in/a.txt"}); }, "leads out"},
        {[&] { run({"a", "-snl", archive, folder / "link"}); }, "neither a file nor a folder"},
        {[&] { Files::write(archive, sound.substr(0, sound.size() / 2)); }, "cannot extract"},
        {[&] { Files::write(archive, std::string(sound).replace(20, 8, std::string("\x23\0\0\0\0\0\xF6\x20", 8))); },
         "its header claims"},
        {[&] { Files::write(archive, "PK" + sound); }, "not a 7z archive"},
        {[&] { Files::write(archive, withHeader("\x17\x06\xFF" + std::string(8, '\xFF') + "\x01\x09\x01")); },
         "cannot extract"},
        {[&] { Files::write(archive, claiming("-m0=lzma", kLzma, "\0\0\0\xF0")); },
         "a coder of it asks for 4026531840 bytes of memory"},
        // A packed header hides the files' coders until it is unpacked.
        {[&] { Files::write(archive, withPackedHeader(claiming("-m0=lzma", kLzma, "\xFF\xFF\xFF\xFF"), byLzma())); },
         "a coder of it asks for 4294967295 bytes of memory"},
        {[&] { Files::write(archive, withPackedHeader(claiming("-m0=ppmd", kPpmd, "\0\0\0\x40"), byLzma())); },
         "a coder of it asks for 1073741824 bytes of memory"},
        {[&] {
             // The description stands at the end of the archive, so the last LZMA coder found is
             // the one that packs the header, not the one of the files.
             std::string bytes = withPackedHeader(withPlainHeader("-m0=lzma"), byLzma());
             Files::write(archive, claimed(bytes, kLzma, "\xFF\xFF\xFF\xFF"));
         },
         "a coder of it asks for 4294967295 bytes of memory"},
        {[&] {
             HeaderPacking packing = byLzma();
             // One byte above the limit, 16777216 + 1.
             packing.claimedSize = Un7zip::kLargestHeaderBytes + 1;
             Files::write(archive, withPackedHeader(withPlainHeader("-m0=lzma"), packing));
         },
         "its header unpacks to 16777217 bytes"},
        {[&] {
             HeaderPacking packing = byLzma();
             // Changes the lowest bit of the checksum and nothing else, so the header still
             // unpacks.
             packing.checksumChange = 1;
             Files::write(archive, withPackedHeader(withPlainHeader("-m0=lzma"), packing));
         },
         "checksum"},
        {[&] { Files::write(archive, withPackedHeader(withPlainHeader("-m0=lzma"), byBzip2())); },
         "packed by the coder 040202, which is not unpacked here"},
        // A few kilobytes whose header unpacks to more than the library may hold for what it describes.
        {[&] { Files::write(archive, withPackedHeader(withHeader(headerOf(400'000, 0)), byLzma())); },
         "its header describes 400000 folders"},
        {[&] { Files::write(archive, withPackedHeader(withHeader(headerOf(0, 1'000'000)), byLzma())); },
         "its header describes 1000000 files"},
        {[&] {
             std::string header = headerOf(1, 0);
             // Two bytes before the end lies within the part on streams: the last zero closes the
             // header and the one before it closes that part. The insertion claims 50 million
             // files in the one folder.
             header.insert(header.size() - 2, "\x08\x0D"s + sevenZipNumber(50'000'000) + '\0');
             Files::write(archive, withPackedHeader(withHeader(header), byLzma()));
         },
         "its header describes 50000000 streams of files"},
        {[&] { Files::write(archive, withPackedHeader(withHeader(headerOf(2, 1)), byLzma())); },
         "its header describes 2 streams of files, but 0 of its files have a stream"},
        {[&] {
             std::string header = headerOf(1, 0);
             // The size follows the 09 that introduces the sizes and was 0. As the header begins
             // at offset 0, even one byte reaches into it.
             header[header.find('\x09') + 1] = '\x01';  // a packed stream of a byte, where the header begins
             Files::write(archive, withHeader(header));
         },
         "its packed streams claim 1 bytes at 0, but its header begins at 0"},
        {[&] {
             // Two packed streams listed, where the folder reads one.
             std::string header = headerOf(1, 0);
             // The first such number counts the packed streams, not the folders. The 11 bytes
             // replaced are that number with 9, the 09 and one size; the new text has two sizes.
             header.replace(header.find(sevenZipNumber(1)), 11, sevenZipNumber(2) + "\x09\0\0"s);
             Files::write(archive, withHeader(header));
         },
         "its folders read 1 packed streams, but its header lists 2"},
        {[&] {
             // The packed header claims a byte of its description too.
             std::string bytes = withPackedHeader(withPlainHeader("-m0=lzma"), byLzma());
             // The description begins at 32 plus the offset. Before the packed size stand 2 bytes,
             // a number of 9 and 2 more, 13 in all.
             const std::size_t size = 32 + littleEndianOf(bytes.substr(12, 8)) + 13;
             // Skips the leading FF to read the old size. The new number has the same length, so
             // nothing behind it moves.
             bytes.replace(size, 9, sevenZipNumber(littleEndianOf(bytes.substr(size + 1, 8)) + 1));
             mendSevenZip(bytes);
             Files::write(archive, bytes);
         },
         "but its description begins at"},
        {[&] {
             // In the coder's first byte, 0x10 beside the id's size of 1 says that counts of its
             // streams follow, here two in and one out.
             const HeaderPacking twoInputs{1, "\x01\x11\x00\x02\x01\x00\x01"s, byCopying().pack};
             Files::write(archive, withPackedHeader(withPlainHeader("-m0=lzma"), twoInputs));
         },
         "packed by a coder of several streams"},
        {[&] {
             // Two copying coders, with a bond that ties the input of coder 0 to its own output
             // instead of to the other coder.
             const HeaderPacking feedingItself{2, "\x02\x01\x00\x01\x00\x00\x00"s, byCopying().pack};
             Files::write(archive, withPackedHeader(withPlainHeader("-m0=lzma"), feedingItself));
         },
         "not bound in one line"},
        {[&] {
             // The second of two files claims the largest size there is, which overflows when added to the first's.
             folder.write("two/a", "first");
             folder.write("two/b", "second");
             // A fresh archive, so that the sizes 5 and 6 of the two files stand side by side in
             // the header.
             std::filesystem::remove(archive);
             run({"a", "-m0=copy", "-mhc=off", archive, folder / "two/*"});
             std::string bytes = Files::read(archive);
             // The 5 stays and the 6 becomes a number of 9 bytes, which makes the header 8 bytes
             // longer. The start header's size is raised by the same 8 below.
             bytes.replace(bytes.rfind("\x0C\x05\x06"), 3,
                           "\x0C\x05" + sevenZipNumber(std::numeric_limits<std::int64_t>::max()));
             bytes.replace(20, 8, littleEndian(littleEndianOf(bytes.substr(20, 8)) + 8, 8));
             mendSevenZip(bytes);
             Files::write(archive, bytes);
         },
         "may write at most 536870912"},
        {[&] {
             // Sparse, so that it takes no room on the disk; with the other files it is past the limit.
             Files::write(folder / "zeros", "");
             std::filesystem::resize_file(folder / "zeros", Un7zip::kLargestExtractedBytes);
             run({"a", "-mx=1", archive, folder / "zeros"});
         },
         "may write at most 536870912"},
    };
    for (const auto& [spoil, reason] : cases) {
        // Made anew for each case, so the one error expected belongs to this case.
        const LogCapture log;
        // Has to come before spoil, because some cases let 7z change the archive that is there.
        Files::write(archive, sound);
        spoil();
        EXPECT_EQ(extract(), Un7zip::kFailed);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(reason)));
        // Looks at out and not only at out/here, since ../escaped would land beside the folder
        // that is extracted into.
        EXPECT_THAT(contentsOf(folder / "out"), IsEmpty());
    }
}

}  // namespace
}  // namespace Tarvik
