#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "resources/files/un7zip.h"
#include "resources/files/zip_reader.h"
#include "support/folder_contents.h"
#include "support/log_capture.h"
#include "support/process.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ZipReader, ReadsEachEntryWhateverItsCaseUntilClosed) {
    const TempFolder folder;
    const std::string large(5000, 'x');
    const std::string marked = "\xEF\xBB\xBFtext";
    ZipReader reader(folder.write("a.zip", makeZip({{"dir/large", large}, {"marked", marked}})));
    const LogCapture log;

    EXPECT_EQ(reader.GetFileEntry("DIR/Large")->size, large.size());
    EXPECT_EQ(reader.ReadFileToByteArray("DIR/LARGE"), large);
    EXPECT_EQ(reader.ReadFileToString("marked"), marked);
    EXPECT_EQ(reader.ReadFileToString("large"), std::nullopt);
    EXPECT_THAT(log.errors, ElementsAre("--->ReadFileToByteArray error entry not found"));
    EXPECT_EQ(WWWZip(&reader, "Marked").text(), marked);
    EXPECT_EQ(WWWZip(&reader, "other").error(), "entry not found");

    for (const std::string& path : {folder / "missing.zip", folder.write("damaged.zip", "PK")})
        EXPECT_THAT(errorOf([&] { reader.Open(path); }), HasSubstr(path));
    EXPECT_FALSE(reader.Exists("marked"));
    const WWWZip closed(&reader, "marked");
    EXPECT_EQ(closed.error(), "zipfile not loaded");
    EXPECT_FALSE(closed.bytes() || closed.text());
}

class SevenZip : public testing::Test {
protected:
    SevenZip() {
        folder.write("in/a.txt", "first");
        folder.write("in/empty", "");
        folder.write("in/deep/界.bin", std::string(1'000'000, 'x'));
        run({"a", archive, folder / "in/*"});
    }

    static void run(const Arguments& arguments) {
        const Outcome outcome = Process("7z", arguments, {"LC_ALL=C.UTF-8"}).wait();
        EXPECT_EQ(outcome.status, 0) << outcome;
    }

    std::int32_t extract() { return Un7zip::doExtract7z(archive, folder / "out/here", progress, total); }

    TempFolder folder;
    std::string archive = folder / "a.7z";
    std::int32_t progress[1] = {-1};
    std::int32_t total[1] = {-1};
};

TEST_F(SevenZip, ExtractsAndCountsTheFiles) {
    folder.write("out/here/a.txt", "a longer text that is replaced");
    EXPECT_EQ(extract(), Un7zip::kExtracted);
    EXPECT_EQ(contentsOf(folder / "out/here"), contentsOf(folder / "in"));
    EXPECT_EQ(progress[0], 3);
    EXPECT_EQ(total[0], 3);

    // Each way of packing describes its coders differently, in a header that is packed or not.
    for (const char* way : {"-m0=copy", "-m0=lzma", "-m0=bzip2", "-m0=deflate", "-m0=ppmd:mem=192m", "-mhc=off"}) {
        std::filesystem::remove(archive);
        std::filesystem::remove_all(folder / "out");
        run({"a", way, "-mx=9", archive, folder / "in/*"});
        EXPECT_EQ(extract(), Un7zip::kExtracted) << way;
        EXPECT_EQ(contentsOf(folder / "out/here"), contentsOf(folder / "in")) << way;
    }

    // An archive of nothing is its start header alone.
    std::filesystem::remove(archive);
    std::filesystem::create_directories(folder / "none");
    run({"a", archive, folder / "none/*"});
    EXPECT_EQ(extract(), Un7zip::kExtracted);
}

/// An archive of nothing but the header, whose checksums are left at 0.
std::string withHeader(const std::string& header) {
    std::string archive = std::string("7z\xBC\xAF\x27\x1C\0\4", 8) + std::string(24, '\0') + header;
    archive[20] = static_cast<char>(header.size());
    return archive;
}

TEST_F(SevenZip, WritesNothingOfAnUnsafeOrDamagedArchive) {
    const std::string sound = Files::read(archive);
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
        {[&] {
             std::filesystem::remove(archive);
             run({"a", "-m0=lzma", "-mhc=off", archive, folder / "in/*"});
             std::string bytes = Files::read(archive);
             const std::size_t dictionary = bytes.rfind(std::string("\x23\x03\x01\x01\x05", 5)) + 6;
             Files::write(archive, bytes.replace(dictionary, 4, std::string("\0\0\0\xF0", 4)));
         },
         "a coder of it asks for 4026531840 bytes of memory"},
        {[&] {
             // Sparse, so that it takes no room on the disk; with the other files it is past the limit.
             Files::write(folder / "zeros", "");
             std::filesystem::resize_file(folder / "zeros", Un7zip::kLargestExtractedBytes);
             run({"a", "-mx=1", archive, folder / "zeros"});
         },
         "may write at most 536870912"},
    };
    for (const auto& [spoil, reason] : cases) {
        const LogCapture log;
        Files::write(archive, sound);
        spoil();
        EXPECT_EQ(extract(), Un7zip::kFailed);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(contentsOf(folder / "out"), IsEmpty());
    }
}

}  // namespace
}  // namespace Tarvik
