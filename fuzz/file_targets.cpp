// What the scripts and the update read from files: packed bytes, archives and texts in any encoding.
#include <filesystem>

#include <utf8.h>

#include "engine/assets/zip.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "resources/files/file_tool.h"
#include "resources/files/un7zip.h"
#include "resources/files/zip_reader.h"
#include "seeds.h"
#include "support/checksums.h"
#include "support/paths.h"
#include "support/process.h"
#include "support/temp_folder.h"
#include "target.h"

namespace Fuzz {
namespace {

using namespace Testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

// One folder serves the whole run. Each input overwrites the file of the one before, such as
// fuzzed.zip, so inputs do not pile up on the disk.
const TempFolder& scratch() {
    static const TempFolder folder;
    return folder;
}

/// Some of the sample's scripts, which are texts such as the game packs.
Inputs sampleTexts(std::size_t count) {
    // The three made-up texts count towards the total and come back even for a smaller count.
    // sampleTexts(6) thus adds at most three scripts, and sampleTexts(4).back() is the first
    // script found, or the 5000 letters when there is none.
    Inputs texts = {"", "a", std::string(5000, 'x')};
    for (const auto& [path, text] : filesIn(sourcePath("sample/lua"), ".lua"))
        if (texts.size() < count) texts.push_back(text);
    return texts;
}

Inputs bzip2Seeds() {
    Inputs seeds;
    for (const std::string& text : sampleTexts(6)) seeds.push_back(FileTool::CompressedBytes(text));
    // Two packed streams end to end: the "a" and the first sample script. Index 3 exists only if
    // the sample holds a script, since the first three texts are fixed.
    seeds.push_back(seeds[1] + seeds[3]);
    return seeds;
}

void unpackBzip2(std::string_view input) {
    const std::string bytes = FileTool::DecompressedBytes(input);
    require(bytes.size() <= FileTool::kLargestUnpackedBytes);
    // Packing again is tried only while the output is less than four times the input, so a small
    // input that unpacks to a great deal costs no second round. For 50 bytes, 199 are checked and
    // 200 are not.
    if (bytes.size() < input.size() * 4)
        require(FileTool::DecompressedBytes(FileTool::CompressedBytes(bytes)) == bytes);
}

/// Made by the same tool as the archives that the game is given, in each of its ways of packing.
Inputs sevenZipSeeds() {
    const TempFolder folder;
    folder.write("in/a.txt", "first");
    folder.write("in/empty", "");
    folder.write("in/deep/界.lua", sampleTexts(4).back());
    Inputs seeds;
    // Headers left unpacked can be changed field by field.
    const Arguments ways[] = {
        {"-m0=copy", "-mhc=off"}, {"-m0=lzma2", "-mhc=off"}, {"-m0=bzip2"}, {"-m0=deflate"}, {"-m0=ppmd"},
        {"-m0=lzma", "-ms=off"}};
    for (const Arguments& way : ways) {
        // 7z adds to an archive that already exists, so each way of packing needs a name of its
        // own. The count of seeds gives 0.7z up to 5.7z.
        const std::string archive = folder / fmt::format("{}.7z", seeds.size());
        Arguments arguments = {"a", archive, folder / "in/*"};
        arguments.insert(arguments.end(), way.begin(), way.end());
        const Outcome made = Process("7z", arguments, {"LC_ALL=C.UTF-8"}).wait();
        if (made.status != 0) throw Error("7z cannot pack: {}", made.err);
        seeds.push_back(Files::read(archive));
    }
    return seeds;
}

std::uintmax_t bytesBelow(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // This must come before is_regular_file, which follows a link and would count the file it
        // points to.
        require(!entry.is_symlink());
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

/// Whatever the archive holds, nothing of it lies outside the folder, nor beyond the limit. Its checksums are mended
/// first, or nearly every change would only be refused for them.
void extract7z(std::string_view input) {
    std::string mended(input);
    mendSevenZip(mended);
    const std::string archive = scratch().write("fuzzed.7z", mended);
    // The archive goes to a folder inside another that is otherwise empty, so an entry named ../x
    // would show up beside extracted. Clearing around first keeps an earlier input's files out of
    // the checks.
    const fs::path around = scratch() / "around", folder = around / "extracted";
    fs::remove_all(around);
    fs::create_directory(around);
    // Both start at -1 so that the range check below also shows that progress was set: left
    // untouched, it fails progress >= 0.
    std::int32_t progress[1] = {-1}, total[1] = {-1};
    const std::int32_t result = Un7zip::doExtract7z(archive, folder, progress, total);
    require(result == Un7zip::kExtracted || result == Un7zip::kFailed);
    require(progress[0] >= 0 && progress[0] <= total[0]);
    for (const auto& entry : fs::directory_iterator(around)) require(entry.path() == folder);
    if (fs::exists(folder)) require(bytesBelow(folder) <= Un7zip::kLargestExtractedBytes);
}

/// Packed by this game and by another tool, in each way of packing that the reader knows.
Inputs zipSeeds() {
    Inputs seeds = {makeZip({}),
                    makeZip({{"a.txt", "text"}, {"Dir/B.lua", sampleTexts(4).back()}, {"m", "\xEF\xBB\xBFm"}})};
    const TempFolder folder;
    folder.write("in/a.txt", "first");
    folder.write("in/sub/b.bin", std::string(3000, '\1'));
    FileTool::CreateZipFile(folder / "in", folder / "made.zip");
    seeds.push_back(Files::read(folder / "made.zip"));
    for (const char* method : {"-Z bzip2", "-0"}) {
        const std::string archive = folder / fmt::format("{}.zip", seeds.size());
        // The shell is needed for the cd, which makes the stored names relative to in, and to
        // split "-Z bzip2" into two arguments.
        const std::string command = fmt::format("cd '{}' && zip -q -r {} '{}' .", folder / "in", method, archive);
        const Outcome made = Process("/bin/sh", {"-c", command}).wait();
        if (made.status != 0) throw Error("zip cannot pack: {}", made.err);
        seeds.push_back(Files::read(archive));
    }
    return seeds;
}

void readZip(std::string_view input) {
    ZipReader reader(scratch().write("fuzzed.zip", input));
    for (const std::string& name : reader.GetZipFile()->entryNames()) {
        tolerate([&] {
            const auto bytes = reader.ReadFileToByteArray(name);
            require(bytes && bytes->size() <= ZipArchive::kLargestEntryBytes);
            require(reader.ReadFileToString(name).has_value());
            // Both sides look up the lowered name, rather than comparing with bytes, because the
            // lowered name may find another entry or none.
            require(WWWZip(&reader, lowerCased(name)).bytes() == reader.ReadFileToByteArray(lowerCased(name)));
        });
    }
}

/// The first byte chooses the encoding that a file without a mark is read in.
Inputs textSeeds() {
    Inputs seeds;
    const std::string text = "球 ⚽ a\r\nb\rc\n\xF0\x9F\x8F\x86";
    for (char encoding = 0; encoding < 5; ++encoding) seeds.push_back(std::string(1, encoding) + text);
    const std::u16string wide = u"a\r\n球🏆";
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    for (const char16_t unit : wide) {
        // 球 is U+7403, so it goes in as 03 74 in the little order and as 74 03 in the big one. The
        // trophy takes two units, a surrogate pair.
        little += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        big += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
    }
    seeds.push_back('\0' + little);
    seeds.push_back('\0' + big);
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. This
    // UTF-32 mark begins with the two bytes of the UTF-16 one, so only the two zeros after them
    // tell the marks apart.
    seeds.push_back("\0\xFF\xFE\0\0a\0\0\0\r\0\0\0\n\0\0\0"s);
    seeds.push_back("\0\0\0\xFE\xFF\0\0\0a"s);
    return seeds;
}

void decodeText(std::string_view input) {
    if (input.empty()) return;
    // The unsigned cast keeps the remainder from 0 to 4 where char is signed: 0xFF gives 255 % 5 =
    // 0, not -1.
    const auto encoding = static_cast<FileTool::Encoding>(static_cast<std::uint8_t>(input[0]) % 5);
    const std::string path = scratch().write("fuzzed.txt", input.substr(1));

    const auto text = FileTool::RreadAllText(path, encoding);
    require(text && utf8::is_valid(text->begin(), text->end()));
    const auto lines = FileTool::ReadAllLines(path, encoding);
    require(lines.has_value());
    std::size_t letters = 0;
    for (const std::string& line : *lines) {
        require(line.find_first_of("\r\n") == line.npos);
        letters += line.size();
    }
    // Lines come without their breaks, so together they cannot outgrow the text: "a\r\nb" has four
    // bytes, its lines two.
    require(letters <= text->size());

    // The round trip is asked of valid UTF-8 only, so the raw bytes are turned into that first.
    const std::string plain = FileTool::GetUTF8String(input.substr(1));
    require(utf8::is_valid(plain.begin(), plain.end()));
    std::vector<std::uint16_t> scrambled = FileTool::TextEncrypt(plain, "key");
    require(FileTool::TextDecrypt(scrambled, "key") == plain);
}

}  // namespace

// The seed makers are handed over as functions, so that listing the targets runs neither 7z nor
// zip.
std::vector<Target> fileTargets() {
    return {{"bzip2", bzip2Seeds, unpackBzip2},
            {"sevenzip", sevenZipSeeds, extract7z},
            {"zip", zipSeeds, readZip},
            {"text", textSeeds, decodeText}};
}

}  // namespace Fuzz
