/*
 * Packs small content folders made on the spot and checks what reaches the package: its file list,
 * its manifest, its script bundles, and the message thrown for a fault. A test fills a
 * ContentFolder, calls pack and reads the result back through Files and Bundle. Packing without an
 * argument goes to packageFolder(), the folder that listedFiles() reads. Tests that compare an
 * output folder before and after a refusal, or two packages with each other, use a TempFolder
 * beside it.
 */
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/zip.h"
#include "engine/core/files.h"
#include "engine/core/md5.h"
#include "engine/core/text.h"
#include "support/content_folder.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;

/// The names in the package's file list, each checked against its file.
std::vector<std::string> listedFiles() {
    // A line has its fields parted by '|': field 0 is the path within the package, field 2 the
    // size in bytes and field 3 the MD5. Field 1 is not checked here. A wrong size or checksum is
    // recorded and the walk goes on, while a line with too few fields throws from at().
    const std::string list = Files::read(packageFolder() + "/files.txt");
    std::vector<std::string> names;
    for (const std::string_view line : split(trimmed(list), '\n')) {
        const auto fields = split(line, '|');
        // emplace_back returns the new element, so the name is stored and used for the path in one
        // step.
        const std::string bytes = Files::read(packageFolder() + "/" + names.emplace_back(fields.at(0)));
        EXPECT_EQ(fields.at(2), std::to_string(bytes.size()));
        EXPECT_EQ(fields.at(3), md5Of(bytes));
    }
    return names;
}

TEST(Packer, NamesBundlesDerivesDependenciesAndListsWhatCanBeUpdated) {
    ContentFolder content;
    content.write("assets/UI/Menu.prefab", R"({"name": "Menu", "template": "assets/Parts.bundle/deep/Row.prefab"})");
    // A folder named *.bundle gathers what lies below it, however deep: Row.prefab ends up in
    // parts.pelorax and gets no bundle of its own.
    content.write("assets/Parts.bundle/deep/Row.prefab", R"({"name": "Row", "template": "builtin/Base.prefab"})");
    // This text only quotes the path of a prefab. The single dependency expected below shows that
    // a .txt file is not searched for references.
    content.write("assets/notes.txt", R"("assets/UI/Menu.prefab")");
    // Nothing in the expected list comes from the hidden folder.
    content.write("assets/.hidden/x.txt", "");
    // Row refers to this built-in prefab, yet it yields neither a bundle nor a dependency.
    content.write("builtin/Base.prefab", R"({"name": "Base"})");
    content.write("lua/Logic/Game.lua", "return 1");
    content.write("files/Language.txt", "1\tone");
    content.pack();

    // The matcher ignores order but allows no extra names, so VersionCode.txt and the loose
    // script, which are both in the package, must be missing from the list.
    EXPECT_THAT(listedFiles(),
                UnorderedElementsAre("StreamingAssets", "ui/menu.pelorax", "parts.pelorax", "notes.pelorax",
                                     "lua/lua32/lua.pelorax", "lua/lua64/lua.pelorax", "Language.txt"));
    // The test itself gives no version, neither in a file nor as an option.
    EXPECT_EQ(Files::read(packageFolder() + "/VersionCode.txt"), "1.0.0");
    EXPECT_EQ(Files::read(packageFolder() + "/Tarvik/Lua/Logic/Game.lua"), "return 1");

    std::vector<std::string> dependencies;
    const auto manifest =
        Bundle::open(packageFolder() + "/StreamingAssets").load<BundleManifest>("AssetBundleManifest");
    // Flattened to pairs, bundles without dependencies leave no trace, so the one expected pair
    // also shows that no other bundle has any.
    for (const auto& bundle : manifest->bundles)
        for (const std::string& needed : bundle.dependencies) dependencies.push_back(bundle.name + " > " + needed);
    EXPECT_THAT(dependencies, ElementsAre("ui/menu.pelorax > parts.pelorax"));
}

TEST(Packer, SplitsScriptsAndRemovesOnlyItsOwnLeftovers) {
    ContentFolder content;
    for (const char* script : {"Main.lua", "engine/Event.lua", "data_tables/Ball.lua", "Old.lua"})
        content.write(std::string("lua/") + script, "return 1");
    content.pack();
    // Put there between the two packs and in no file list, so the second pack has no claim on it.
    Files::write(packageFolder() + "/mine.txt", "kept");
    std::filesystem::remove(content / "lua/Old.lua");
    // Packs into the same folder again. The first pack left lua.pelorax and Old.lua there, which
    // this one no longer makes and therefore has to remove.
    content.pack(packageFolder(), {.splitLua = true});

    // The bundle's path is appended to the folder as it is, so it must begin with a slash.
    const auto pathsIn = [](const char* bundle) { return Bundle::open(packageFolder() + bundle).assetPaths(); };
    // Scripts at the top go to code, those in engine to engine, and Ball.lua of data_tables to
    // data_b. Asset paths are in lower case with .bytes added: Main.lua becomes main.lua.bytes.
    EXPECT_THAT(pathsIn("/lua/lua32/code.pelorax"), ElementsAre("lua/lua32/main.lua.bytes"));
    EXPECT_THAT(pathsIn("/lua/lua64/engine.pelorax"), ElementsAre("lua/lua64/engine/event.lua.bytes"));
    EXPECT_THAT(pathsIn("/lua/lua32/data_b.pelorax"), ElementsAre("lua/lua32/data_tables/ball.lua.bytes"));
    EXPECT_FALSE(Files::isFile(packageFolder() + "/lua/lua32/lua.pelorax"));
    EXPECT_FALSE(Files::isFile(packageFolder() + "/Tarvik/Lua/Old.lua"));
    EXPECT_TRUE(Files::isFile(packageFolder() + "/mine.txt"));
}

/// Every file below `folder`, by its path from there, with its bytes.
std::map<std::string, std::string> filesIn(const TempFolder& folder) {
    // Comparing two such maps shows a file that was added, removed or changed. Empty folders do
    // not show, since only regular files are entered.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        if (entry.is_regular_file())
            files.emplace(entry.path().lexically_relative(folder.path()).generic_string(), Files::read(entry.path()));
    return files;
}

TEST(Packer, WritesOnlyIntoAnEmptyFolderOrAnEarlierPackage) {
    // The first folder has files but no files.txt. The second has one that lists only notes.md, so
    // the presence of a list is not enough. The third would have its own input among the output.
    const struct {
        std::vector<std::pair<const char*, const char*>> files;  // in the output folder
        const char* content;                                     // the content folder in it, if any
        const char* fault;
    } cases[] = {
        {{{"settings.json", R"({"UpdateMode": true})"}, {"notes.md", "mine"}},
         nullptr,
         " is neither empty nor an earlier package, whose files.txt lists StreamingAssets"},
        {{{"files.txt", "notes.md|1|4|1\n"}, {"notes.md", "mine"}},
         nullptr,
         " is neither empty nor an earlier package, whose files.txt lists StreamingAssets"},
        {{{"settings.json", R"({"UpdateMode": true})"}, {"game/VersionCode.txt", "1"}, {"game/settings.json", "{}"}},
         "game",
         " holds the content folder "},
    };
    for (const auto& [files, inside, fault] : cases) {
        const TempFolder out;
        for (const auto& [path, bytes] : files) out.write(path, bytes);
        // Used only when the case names no content folder inside the output folder.
        ContentFolder elsewhere;
        elsewhere.write("settings.json", "{}");
        const std::string content = inside ? out / inside : elsewhere.path();
        const auto before = filesIn(out);

        // The message ends with the content folder's path only in the third case, as in "the
        // output folder X holds the content folder X/game".
        EXPECT_EQ(errorOf([&] { Tarvik::Pack::pack(content, out.path()); }),
                  "the output folder " + out.path() + fault + (inside ? content : ""));
        EXPECT_EQ(filesIn(out), before);
    }
}

TEST(Packer, GivesTheSameBytesInAnotherTimeZone) {
    ContentFolder content;
    content.write("assets/a.txt", "text");
    const TempFolder other;
    content.pack();
    // In this notation UTC-9 lies nine hours ahead of UTC. tzset makes the C library take up the
    // changed variable at once, before the second pack.
    setenv("TZ", "UTC-9", 1);
    tzset();
    content.pack(other.path());
    // The lists hold the size and MD5 of each listed file, so equal lists stand for equal files.
    EXPECT_EQ(Files::read(other / "files.txt"), Files::read(packageFolder() + "/files.txt"));
}

TEST(Packer, NamesTheFaultAndWritesNothing) {
    // One byte past the limit: 67108864 + 1 gives the 67108865 in the messages below.
    const std::string tooLarge(ZipArchive::kLargestEntryBytes + 1, ' ');
    std::string tooManyConstants = "return {0";
    // The numbers 0 to 262144 all differ, because equal numbers would share one constant and the
    // table would not overflow.
    for (int number = 1; number <= 1 << 18; ++number) tooManyConstants += fmt::format(",{}", number);
    tooManyConstants += "}";
    // Two references in one scene lead nowhere, and the two cases using it each look for one of
    // them in the message. Object names are joined by slashes, fields by dots, and list positions
    // count from 0: the second element of look is A/B.Marker.look[1].
    constexpr const char* kSceneReferences = R"({"objects": [{"name": "A", "children": [{"name": "B",
        "template": "assets/t.prefab", "components": {"Marker": {"look": [{}, {"shader": "assets/x.shader"}]}}}]}]})";
    const struct {
        std::vector<std::pair<const char*, const char*>> files;
        const char* fault;
    } cases[] = {
        {{{"lua/Logic/Game.lua", "local a = 1\nif then"}}, "lua/Logic/Game.lua:2: unexpected symbol near 'then'"},
        {{{"lua/Match/Big.lua", tooManyConstants.c_str()}}, "lua/Match/Big.lua: constant table overflow"},
        {{{"lua/Match/Big.lua", tooLarge.c_str()}},
         "lua/Match/Big.lua: 67108865 bytes, but a file in a bundle may hold at most 67108864 (64 MiB)"},
        {{{"assets/big.txt", tooLarge.c_str()}}, "assets/big.txt: 67108865 bytes"},
        {{{"lua/a/Game.lua", ""}, {"lua/b/game.lua", ""}}, "lua/a/Game.lua and lua/b/game.lua"},
        {{{"assets/a.prefab", "{"}}, "assets/a.prefab:1:2: syntax error"},
        {{{"settings.json", "{\n\"a\": 1 \"b\": 2}"}}, "settings.json:2:10: syntax error"},
        {{{"assets/a.prefab", R"(["assets/b.png"])"}},
         "assets/a.prefab: [0]: refers to assets/b.png, which does not exist"},
        {{{"assets/scene/s.scene", kSceneReferences}},
         "s.scene: A/B.template: refers to assets/t.prefab, which does not"},
        {{{"assets/scene/s.scene", kSceneReferences}}, "s.scene: A/B.Marker.look[1].shader: refers to assets/x.shader"},
        {{{"builtin/a.prefab", R"({"name": "A", "template": "assets/b.txt"})"}, {"assets/b.txt", ""}},
         "builtin/a.prefab: A.template: refers to assets/b.txt, which is not built in"},
        {{{"assets/a.prefab", R"(["assets/b.prefab"])"}, {"assets/b.prefab", R"(["assets/a.prefab"])"}},
         "a.pelorax -> b.pelorax -> a.pelorax"},
        {{{"assets/login.scene", "{}"}}, "must be in the bundle scene/login"},
        {{{"files/files.txt", ""}}, "files/files.txt would be the package's files.txt, which an update never installs"},
        {{{"files/NoUseBackup.txt", ""}}, "files/NoUseBackup.txt would be the package's NoUseBackup.txt"},
        {{{"files/VersionCode_update.txt", ""}}, "files/VersionCode_update.txt would be"},
        {{{"files/LowresFlag.txt", ""}}, "files/LowresFlag.txt would be"},
        {{{"files/a.pelorax", ""}, {"assets/a.txt", ""}}, "two files would be the package's a.pelorax"},
        {{{"files/a|b", ""}}, "files/a|b: "},
        {{{"VersionCode.txt", "1.x"}}, "VersionCode.txt: the version must be numbers separated by points, not '1.x'"},
    };
    for (const auto& [files, fault] : cases) {
        ContentFolder content;
        for (const auto& [path, bytes] : files) content.write(path, bytes);
        const TempFolder out;
        // Several cases give only a part of the message, so it is searched and not compared whole.
        EXPECT_THAT(errorOf([&] { content.pack(out.path()); }), HasSubstr(fault));
        EXPECT_TRUE(std::filesystem::is_empty(out.path()));
    }

    const ContentFolder content;
    // The same bad version as in the last case, but given as an option, so the message blames
    // --version and not VersionCode.txt.
    EXPECT_EQ(errorOf([&] { content.pack(packageFolder(), {.version = "1.x"}); }),
              "--version: the version must be numbers separated by points, not '1.x'");
}

}  // namespace
