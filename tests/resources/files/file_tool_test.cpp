#include "resources/files/file_tool.h"

#include <gmock/gmock.h>

#include "engine/assets/zip.h"
#include "resources/files/bindings.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/temp_folder.h"

namespace {

using namespace Tarvik::FileTool;
using namespace Testing;
using namespace testing;
using namespace std::string_literals;

TEST(FileTool, AFailedMoveLeavesTheDestinationAndIsRemembered) {
    const TempFolder at;
    const LogCapture log;
    const std::string kept = at.write("kept", "old");
    EXPECT_TRUE(DeleteFile(at / "missing") && DeleteDirectory(at / "missing", true) &&
                MoveFolder(at / "missing", at / "to"));
    EXPECT_FALSE(LastException);

    EXPECT_FALSE(CopyFile(at / "missing", kept, true));
    EXPECT_EQ(GetLastException_Message(), "源文件不存在");
    EXPECT_THAT(log.errors, IsEmpty());

    EXPECT_FALSE(MoveFile(at / "missing", kept));
    EXPECT_THAT(log.errors, ElementsAre(GetLastException()));
    EXPECT_FALSE(WriteTextToFile(at / "kept/below", "", false));
    EXPECT_FALSE(CopyFile(at.write("new", "new"), kept, false));
    EXPECT_TRUE(MoveFile(kept, kept));
    EXPECT_EQ(ReadBytesFromFile(kept), "old");

    EXPECT_TRUE(MoveFile(at / "new", kept));
    EXPECT_EQ(ReadBytesFromFile(kept), "new");
}

TEST(FileTool, CopiesMergesAndListsWholeTrees) {
    const TempFolder at;
    for (const char* file : {"a/y.txt", "a/x.json", "a/s/z.txt"}) at.write(file, "new");
    for (const char* file : {"c/y.txt", "c/s/own"}) at.write(file, "older");
    ASSERT_TRUE(CopyFolder(at / "a", at / "b/") && MoveFolder(at / "b", at / "c"));
    EXPECT_FALSE(IsDirectoryExits(at / "b"));
    EXPECT_EQ(GetFileSize(at / "c/y.txt"), 3);

    std::vector<std::string> files;
    EXPECT_TRUE(GetAllFileList(at / "c/", files));
    EXPECT_THAT(files, ElementsAre(at / "c/x.json", at / "c/y.txt", at / "c/s/own", at / "c/s/z.txt"));

    const auto named = [&](const char* file) { return Field(&FileInfoEx::fileName, at / file); };
    EXPECT_THAT(GetAllFileInfoEx(at / "c", "*.txt|?.json", SearchOption::AllDirectories),
                ElementsAre(named("c/y.txt"), named("c/s/z.txt"), named("c/x.json")));

    EXPECT_FALSE(DeleteDirectory(at / "c", false));
    EXPECT_TRUE(PurgeDirectory(at / "c") && DeleteDirectory(at / "c", false));
    EXPECT_EQ(AdjustPath("a\\b///c"), "a/b//c");
}

TEST(FileTool, DecodesTextByItsMark) {
    const TempFolder at;
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBF", ""},          {"a\xFFz\xE7\x90", "a\uFFFDz\uFFFD"},
        {"\xFF\xFE\x03\x74", "球"},    {"\xFE\xFF\xD8\x3C\xDF\xC6", "🏆"},
        {"\xFF\xFE\0\0z\0\0\0"s, "z"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(RreadAllText(at.write("text", bytes)), text);
    EXPECT_THAT(*ReadAllLines(at.write("lines", "a\r\n\nb\rc\n")), ElementsAre("a", "", "b", "c"));
    EXPECT_EQ(RreadAllText(at / "missing"), std::nullopt);
}

TEST(FileTool, PacksAndRefusesDamagedData) {
    for (const std::string& bytes : {""s, std::string(200'000, 'x')}) {
        const std::string packed = CompressedBytes(bytes);
        EXPECT_THAT(packed, StartsWith("BZh9"));
        EXPECT_EQ(DecompressedBytes(packed), bytes);
        EXPECT_THAT(errorOf([&] { DecompressedBytes(packed.substr(0, packed.size() - 3)); }), HasSubstr("BZip2"));
    }
    EXPECT_EQ(DecompressedBytes(CompressedBytes("one") + CompressedBytes("") + CompressedBytes("two")), "onetwo");

    const std::pair<std::string, const char*> refused[] = {
        {CompressedBytes("one") + "two", "3 bytes after the BZip2 data are not a stream"},
        {CompressedBytes(std::string(kLargestUnpackedBytes + 1, 'x')), "unpacks to more than 33554432 bytes"},
        {CompressedBytes(std::string(kLargestUnpackedBytes / 2 + 1, 'x')) +
             CompressedBytes(std::string(kLargestUnpackedBytes / 2, 'x')),
         "unpacks to more than"},
    };
    for (const auto& [packed, reason] : refused)
        EXPECT_THAT(errorOf([&] { DecompressedBytes(packed); }), HasSubstr(reason));

    const TempFolder at;
    for (const char* file : {"in/a.txt", "in/a.txt.meta", "in/sub/b.txt"}) at.write(file, file);
    CreateZipFile(at / "in/", at / "out.zip");
    const Engine::ZipArchive archive(ReadBytesFromFile(at / "out.zip").value(), "out.zip");
    EXPECT_THAT(archive.entryNames(), ElementsAre("a.txt", "sub/b.txt"));
    EXPECT_EQ(archive.read("sub/b.txt"), "in/sub/b.txt");
}

TEST(FileTool, ServesScripts) {
    Script lua;
    Tarvik::bindFiles(lua);
    lua.doString("Tool = Tarvik.FileTool; scrambled = Tool.TextEncrypt('a球🏆', 'key')");
    EXPECT_EQ(lua.eval("#scrambled, scrambled[1]"), "4, 10");
    EXPECT_EQ(lua.eval("Tool.TextDecrypt(scrambled, 'key'), scrambled[1]"), "a球🏆, 97");
    EXPECT_THAT(lua.errorOf("Tool.TextEncrypt('a', '')"), HasSubstr("empty"));
    EXPECT_EQ(lua.eval("Tool.CreateDirectory(''), Tool.LastException.Message"), "false, the path is empty");
    EXPECT_EQ(lua.eval("Tool.ReadBytesFromFile(nil), Tool.RreadAllText(nil), Tool.ReadAllLines(nil)"), "nil, nil, nil");
    lua.doString("Tool.LastException = nil");
    EXPECT_EQ(GetLastException(), "");
}

}  // namespace
