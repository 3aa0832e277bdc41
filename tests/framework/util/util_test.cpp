/*
 * Tests small helpers, partly through the Lua names that scripts use and partly by calling the C++
 * functions directly. The script tests share a fixture that binds the helpers to a fresh Lua
 * state. Others work on temporary files, on a local server that records what is posted, or on
 * plain objects. Settings that a test changes are global, so they are wrapped in guards that put
 * them back.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "framework/config/app_const.h"
#include "framework/config/bindings.h"
#include "framework/util/bindings.h"
#include "framework/util/bo_tree.h"
#include "framework/util/digest.h"
#include "framework/util/launch_events.h"
#include "framework/util/startup.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/restored.h"
#include "support/scripted_server.h"
#include "support/temp_folder.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class UtilScript : public testing::Test {
protected:
    UtilScript() {
        bindConfig(lua);
        bindUtil(lua);
        // Shortens the names that the expressions below use.
        lua.doString("Util, AppConst = Tarvik.Util, Tarvik.AppConst");
    }

    Script lua;
};

TEST_F(UtilScript, ConvertsNumbersAndTexts) {
    // Halves round to the even neighbour, for whole numbers (2.5 to 2, 3.5 to 4) as for two
    // decimals (1.125 to 1.12). The long number is 2^53 + 1, which a double cannot hold, so it
    // must not pass through one. Exactly 1048576 bytes are still shown in KB. Duplicates are
    // dropped only within the given array: the x already in the target list does not keep out
    // another. The upper bound of a whole-number draw is excluded, so 4 to 5 gives 4.
    const std::pair<const char*, const char*> cases[] = {
        {"Util.Int(2.5), Util.Int(3.5), Util.Int(-2.5), Util.Int(' 12 ')", "2, 4, -2, 12"},
        {"Util.Long('9007199254740993')", "9007199254740993"},
        {"('%.4f %.4f %.4f'):format(Util.Float(1.125), Util.Float(1.375), Util.Float('2'))", "1.1200 1.3800 2.0000"},
        {"Util.ConverToSizeUnit(0), Util.ConverToSizeUnit(1536)", "0.00 KB, 1.50 KB"},
        {"Util.ConverToSizeUnit(1048576), Util.ConverToSizeUnit(1048577)", "1024.00 KB, 1.00 MB"},
        {"Util.Uid('player_12_345'), Util.Uid('12345'), Util.Uid('abc_')", "345, 12345, "},
        {"table.concat(Util.StringArrayTrim({'b', 'a', 'b', 'c'}))", "bac"},
        {"(function(list) Util.StringArrayTrim({'x', 'y', 'y'}, list) return table.concat(list) end)({'x'})", "xxy"},
        {"Util.Random(4, 5), Util.Random(0.25, 0.75) % 1 > 0", "4, true"},
        {"Util.md5('abc')", "900150983cd24fb0d6963f7d28e17f72"},
    };
    for (const auto& [expression, expected] : cases) EXPECT_EQ(lua.eval(expression), expected) << expression;

    // The first one rounds to 2147483648, one more than a 32-bit integer holds, and 2^63 is one
    // more than a 64-bit one holds. The last two show that scripts cannot assign these settings.
    for (const char* refused : {"Util.Int(2147483647.5)", "Util.Int(0/0)", "Util.Int('1.5')", "Util.Long(2^63)",
                                "Util.Float('x')", "AppConst.AppName = 'x'", "AppConst.OssWebUrl = 'x'"})
        EXPECT_NE(lua.errorOf(refused), "") << refused;
}

TEST_F(UtilScript, StoresBooleansAsTextsAndRefusesNil) {
    const LogCapture log;
    // The text 'nil' is refused like a missing value, so the name stored before it stays.
    lua.doString(
        "Util.SetBoolPrefs('flag', false) Util.SetStringPrefs('name', 'Ada') Util.SetStringPrefs('name', 'nil')");

    // A stored false wins over the default true, which is used only for a key that was never set.
    EXPECT_EQ(
        lua.eval("Util.GetStringPrefs('flag', ''), Util.GetBoolPrefs('flag', true), Util.GetBoolPrefs('none', true)"),
        "False, false, true");
    EXPECT_EQ(lua.eval("Util.GetStringPrefs('name', '')"), "Ada");
    EXPECT_THAT(log.errors, ElementsAre("save value is nil, key: name"));
    // A text that is no boolean raises an error quoting it instead of falling back to the default.
    EXPECT_THAT(lua.errorOf("Util.GetBoolPrefs('name', true)"), HasSubstr("Ada"));
}

TEST_F(UtilScript, OnlyLogErrorWritesAnError) {
    // The script switches this flag on, and the guard keeps that from reaching other tests.
    const Restored zqvLog(AppConst::DebugMode_ZQV);
    const LogCapture log;
    lua.doString(
        "Util.TLogError('trace') Util.LogError('error') Util.Log(nil) Util.ZQV_Log('off') "
        "AppConst.DebugMode_ZQV = true Util.ZQV_Log(12)");
    EXPECT_THAT(log.lines, ElementsAre("trace", "error", "", "12"));
    EXPECT_THAT(log.errors, ElementsAre("error"));
}

TEST(Digest, OfAFileIsThatOfItsBytesOrEmpty) {
    const TempFolder folder;
    // An empty file still has a digest, that of no bytes; only a path that cannot be read as a
    // file gives an empty text.
    for (const std::size_t size : {0, 3, 65536, 200'001}) {
        const std::string bytes(size, 'x');
        EXPECT_EQ(Util::md5file(folder.write("file", bytes)), Util::md5(bytes)) << size;
    }
    EXPECT_EQ(Util::md5file(folder / "missing"), "");
    EXPECT_EQ(Util::md5file(folder.path()), "");
}

TEST(Scrambler, TakesTheLowByteOfEachKeyCharacter) {
    const TempFolder folder;
    // Zero bytes combined with a key by XOR show the key itself. Its characters repeat as a, 0x4C,
    // a, and 0x4C is the letter L.
    const std::string file = folder.write("file", std::string(3, '\0'));

    Util::XORResouce(file, "a界");  // U+754C
    EXPECT_EQ(Files::read(file), "aLa");
    Util::XORResouce(file, "");
    // The same key applied a second time undoes the first.
    Util::XORResouce(file, "a界");
    EXPECT_EQ(Files::read(file), std::string(3, '\0'));
    EXPECT_THAT(errorOf([&] { Util::XORResouce(folder / "missing", "a"); }), HasSubstr("missing"));
}

TEST(LaunchEvents, EachProgressLevelIsPostedOnceAndBadEventsNever) {
    ScriptedServer server;
    const Restored logServer(AppConst::OssWebUrl, server.url("/app_log"));
    const LogCapture log;

    // Only 10 and 30 arrive as progress: the second 10 is a repeat, and 20 comes after a higher
    // level.
    for (const std::int32_t level : {0, 10, 10, 30, 20}) Util::PostOssWeb_StartProgress(level);
    Util::PostOssWeb("", {});
    // Values are sent as pairs of name and value, so three of them cannot be posted.
    Util::PostOssWeb("odd", {"a", "b", "c"});
    // Separators of the form encoding inside a name or value must arrive unchanged.
    Util::PostOssWeb("last", {"a&b", "c=d"});
    // Requests arrive some time after the calls and in no fixed order, hence the wait and the
    // unordered comparison below.
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() >= 4; }));

    std::vector<std::string> events;
    for (const auto& request : server.requests()) {
        const auto form = request.form();
        // The last value of this event depends on the machine, so only its field name is compared.
        const bool isInfo = form.at(0).second == "AppInfo";
        events.push_back(form.at(0).second + " " + form.back().first + (isInfo ? "" : " " + form.back().second));
    }
    EXPECT_THAT(events, UnorderedElementsAre("AppInfo 操作系统", "StartProgress Progress 10",
                                             "StartProgress Progress 30", "last a&b c=d"));
    EXPECT_THAT(log.errors, ElementsAre("参数数量错误", "参数数量错误"));
}

TEST(UpdateServers, AreTakenInTurnFromARandomStart) {
    std::int32_t index = -1;
    // No servers are listed yet, so there is nothing to choose from.
    EXPECT_NE(errorOf([&] { Startup::NextUpdateUrl(index); }), "");

    const Restored updateServers(AppConst::UpdateUrlList, {"a/", "b/", "c/"});
    std::set<std::string> firstChoices;
    // The index is passed by reference and set back to -1 each time, which asks for a new random
    // start. With even chances, 50 draws miss one of three servers about five times in a billion
    // runs.
    for (int i = 0; i < 50; ++i) firstChoices.insert(Startup::NextUpdateUrl(index = -1));
    EXPECT_EQ(firstChoices.size(), 3u);

    // From 1 the next is 2, then it wraps round to 0. GetUpdateUrl reads the current one without
    // moving on.
    index = 1;
    EXPECT_EQ(Startup::NextUpdateUrl(index), "c/");
    EXPECT_EQ(Startup::NextUpdateUrl(index), "a/");
    EXPECT_EQ(Startup::GetUpdateUrl(index), "a/");
}

TEST(BoTree, HoldsAChildOnceAndIsRememberedByIt) {
    using Tree = Common::BoTree<int>;
    const auto root = std::make_shared<Tree>();
    const auto first = std::make_shared<Tree>(1);
    const auto second = std::make_shared<Tree>(2);

    root->AddNode(first);
    // The child already held is ignored and keeps its place in front.
    root->AddNode(std::vector{second, first});
    EXPECT_THAT(root->Nodes(), ElementsAre(first, second));
    root->Remove(first);
    EXPECT_THAT(root->Nodes(), ElementsAre(second));
    // Removal takes the child out of the list but leaves its link to the parent.
    EXPECT_EQ(first->Parent(), root);
}

}  // namespace
}  // namespace Tarvik
