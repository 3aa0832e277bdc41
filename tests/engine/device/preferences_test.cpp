/*
 * Tests the stored preferences on two levels. The Preferences calls work on a file in the
 * persistent data folder, so those tests put a file or folder there first, let the first access
 * read it, and then run frames or call save to see what is written back. PreferencesFile::read is
 * tested on plain strings and returns the values, the messages for refused entries and an optional
 * fault at which reading stopped. The rule throughout is that readable entries survive and that a
 * damaged file is copied aside before it is replaced.
 */
#include "engine/device/preferences.h"
#include "engine/device/preferences_file.h"

#include <filesystem>
#include <limits>

#include <gmock/gmock.h>
#include <utf8.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/json_reading.h"
#include "engine/core/text.h"
#include "engine/scene/application.h"
#include "support/file_size_limit.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;
using namespace Testing;

std::string storePath() {
    return Application::host().persistentDataPath + "/preferences.json";
}

TEST(Preferences, KeepEarlierValuesAndAnyBytesButNoOverrides) {
    // The file is an array of pairs. A value that is not valid UTF-8, such as FF 00, is stored as
    // an array of its bytes.
    Files::write(storePath(), R"([["level", 3], ["old", [255, 0]], ["gone", "x"]])");
    Preferences::overrideForRun("level", "7");
    EXPECT_EQ(Preferences::getInt("level"), 7);
    EXPECT_EQ(Preferences::getString("old"), std::string("\xFF\0", 2));
    // "gone" exists but holds a text, so asking for a number gives the fallback.
    EXPECT_EQ(Preferences::getInt("gone", -1), -1);

    Preferences::remove("gone");
    Preferences::setString("name", "球员");
    runFrames();
    // The override of 7 must not reach the file, which keeps 3. Keys come out sorted: "name" was
    // added last but stands before "old".
    EXPECT_EQ(Files::read(storePath()), "[\n[\"level\",3],\n[\"name\",\"球员\"],\n[\"old\",[255,0]]\n]\n");

    // Setting a value also ends its override, or this would still read 7.
    Preferences::setInt("level", 4);
    EXPECT_EQ(Preferences::getInt("level"), 4);
}

TEST(Preferences, ADamagedFileIsKeptAsideUnderANewNameAndWhatStandsBeforeTheFaultStays) {
    const LogCapture log;
    const std::string folder = Application::host().persistentDataPath;
    // Number 1 is taken, so the new copy must become number 2 and leave this one as it is.
    Files::write(folder + "/preferences.damaged-1.json", "earlier");
    const std::string damaged = R"([["level", 3], ["name", "two"], ["na)";
    Files::write(storePath(), damaged);
    // The first access reads the file, which triggers the copy and the error checked below.
    EXPECT_EQ(Preferences::getInt("level"), 3);
    EXPECT_EQ(Preferences::getString("name"), "two");

    const std::string kept = folder + "/preferences.damaged-2.json";
    EXPECT_THAT(log.errors,
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr(storePath() + " is damaged and keeps only the entries before a fault"),
                    testing::HasSubstr(kept))));
    EXPECT_EQ(Files::read(kept), damaged);
    EXPECT_EQ(Files::read(folder + "/preferences.damaged-1.json"), "earlier");
    // No value was set here; the damage alone is reason enough to write the store again with what
    // could be read.
    runFrames();
    EXPECT_EQ(Files::read(storePath()), "[\n[\"level\",3],\n[\"name\",\"two\"]\n]\n");
    EXPECT_EQ(Files::read(kept), damaged);
}

TEST(Preferences, OnlyTheNewestCopiesOfDamagedFilesStay) {
    const std::string folder = Application::host().persistentDataPath;
    // The new copy takes the highest number plus one, 11, and not the free 3. The three highest
    // remain, compared as numbers: as text, "10" would sort before "9". A file whose suffix is no
    // number is not touched.
    for (const int number : {1, 2, 9, 10})
        Files::write(fmt::format("{}/preferences.damaged-{}.json", folder, number), "");
    Files::write(folder + "/preferences.damaged-x.json", "not a copy of ours");
    Files::write(storePath(), "[");
    EXPECT_FALSE(Preferences::has("level"));

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::UnorderedElementsAre("preferences.json", "preferences.damaged-x.json",
                                                    "preferences.damaged-9.json", "preferences.damaged-10.json",
                                                    "preferences.damaged-11.json"));
    EXPECT_EQ(Files::read(folder + "/preferences.damaged-11.json"), "[");
}

// As on a full disk, where each start used to leave a copy as large as the free space, and more that were empty.
TEST(Preferences, ADamagedFileThatCannotBeKeptAsideIsNotReplacedAndLeavesNoCopy) {
    const LogCapture log;
    const std::string copy = Application::host().persistentDataPath + "/preferences.damaged-1.json";
    // At 3001 bytes the file exceeds the limit of 1000 set below, so copying it must fail partway.
    const std::string damaged = "[" + std::string(3000, ' ');
    Files::write(storePath(), damaged);
    {
        const FileSizeLimit fullDisk(1000);
        Preferences::setInt("level", 4);
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("cannot be kept aside")));
        EXPECT_THAT(errorOf(Preferences::save), testing::HasSubstr(copy));
        // Asked twice, since a failed save must not count as done: the second call has to fail for
        // the same reason and not go on to overwrite the only copy of the old data.
        EXPECT_THAT(errorOf(Preferences::save), testing::HasSubstr(copy));
        EXPECT_EQ(Files::read(storePath()), damaged);
        EXPECT_FALSE(std::filesystem::exists(copy));
    }
    // With the limit gone, the same save makes the copy first and then writes the store, including
    // the value set in the meantime.
    Preferences::save();
    EXPECT_EQ(Files::read(copy), damaged);
    EXPECT_EQ(Files::read(storePath()), "[\n[\"level\",4]\n]\n");
}

TEST(Preferences, WhatCouldNotBeSavedIsSavedNextTime) {
    // A folder in the store's place makes writing fail. Once it is removed, save must still know
    // that the value is waiting, though nothing was set again.
    std::filesystem::create_directory(storePath());
    Preferences::setInt("level", 4);
    EXPECT_THAT(errorOf(Preferences::save), testing::HasSubstr(storePath()));

    std::filesystem::remove(storePath());
    Preferences::save();
    EXPECT_EQ(Files::read(storePath()), "[\n[\"level\",4]\n]\n");
}

TEST(Preferences, ADamagedEntryIsReportedAndTheOthersStay) {
    const LogCapture log;
    // 1e400 is valid JSON but beyond a double, whose largest value is about 1.8e308. It costs only
    // its own entry, not those before and after it.
    const std::string damaged = R"([["g", 7], ["c", 1e400], ["k", "ok"]])";
    Files::write(storePath(), damaged);
    EXPECT_EQ(Preferences::getInt("g"), 7);
    EXPECT_EQ(Preferences::getString("k"), "ok");
    EXPECT_FALSE(Preferences::has("c"));

    const std::string kept = Application::host().persistentDataPath + "/preferences.damaged-1.json";
    EXPECT_THAT(log.errors,
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("\"c\": 1e400"), testing::HasSubstr(kept))));
    EXPECT_EQ(Files::read(kept), damaged);
    runFrames();
    EXPECT_EQ(Files::read(storePath()), "[\n[\"g\",7],\n[\"k\",\"ok\"]\n]\n");
}

TEST(PreferencesFile, LeavesOutWhatItWouldMisreadAndSaysWhy) {
    const std::string longNumber = "1" + std::string(100000, '0');
    // The expected texts are fragments of the one message for each entry. The row with brackets
    // and an escaped quote inside a string checks that skipping to the end of an entry is not
    // misled by them. In the last row the quotation marks of the key count as well: 100,001 digits
    // and 2 marks are 100,003 bytes, of which 64 are shown, the opening mark and 63 digits, and
    // 99,939 are left.
    const struct {
        std::string entry;
        std::string refused;
    } cases[] = {
        {R"(["level", 3000000000])", "3000000000 does not fit 32 bits"},
        {R"(["level", -2147483649])", "-2147483649 does not fit 32 bits"},
        {R"(["old", [255, 256]])", "256 is no byte"},
        {R"(["old", [-1]])", "-1 is no byte"},
        {R"(["speed", 1.5])", "1.5 is neither a text nor the bytes of one"},
        {R"([7, "x"])", "7 is neither a text nor the bytes of one"},
        {R"(["a", [[[[]]]]])", "an array is no byte"},
        {R"(["a", {"b": 1}])", "an object is neither a text nor the bytes of one"},
        {R"(["a", 1, 2])", "an array is no pair of a key and a value"},
        {R"({"a": 1})", "an object is no pair of a key and a value"},
        {R"("a")", "\"a\" is no pair of a key and a value"},
        {R"(["c", 1e400])", "the preference \"c\": 1e400 is too large a number"},
        {R"(["c", [1, -1e400, "]\"[{"], [2]])", "the preference \"c\": -1e400 is too large a number"},
        {R"(1e400)", "1e400 is too large a number"},
        {R"({"a": [1e400]})", "an object is no pair of a key and a value"},
        {"[\"c\", " + longNumber + "]",
         "the preference \"c\": " + longNumber.substr(0, kMostQuotedBytes) + "... (99937 more bytes) is too large"},
        {"[\"" + longNumber + "\", 1.5]", longNumber.substr(0, kMostQuotedBytes - 1) + "... (99939 more bytes): 1.5"},
    };
    for (const auto& [entry, refused] : cases) {
        // The entry stands between two good ones, so reading has to resume exactly at its end. A
        // refused entry is no fault: a fault means that reading stopped.
        const PreferencesFile::Contents contents =
            PreferencesFile::read(fmt::format(R"([["kept", 1], {} , ["after", "ok"]])", entry));
        EXPECT_EQ(contents.values, (PreferencesFile::Values{{"kept", 1}, {"after", "ok"}})) << entry.substr(0, 80);
        EXPECT_THAT(contents.refused, testing::ElementsAre(testing::HasSubstr(refused))) << entry.substr(0, 80);
        EXPECT_FALSE(contents.fault) << entry.substr(0, 80);
    }
    EXPECT_THAT(PreferencesFile::read(R"([["a", 1e400],["b",2],["c", [1e999]]   ])").refused, testing::SizeIs(2));

    // The outer array and the pair take 2 of the 128 levels, so 126 more reach the limit exactly:
    // refused as a value, but no fault. One more pair of brackets around it, in the table below,
    // is a fault.
    const int belowThePair = kDeepestJsonNesting - 2;
    const std::string deepest = R"([["a",)" + std::string(belowThePair, '[') + std::string(belowThePair, ']') + "]]";
    EXPECT_THAT(PreferencesFile::read(deepest).refused,
                testing::ElementsAre("the preference \"a\": an array is no byte"));
    EXPECT_FALSE(PreferencesFile::read(deepest).fault);
    // The entries before a fault are kept, as they are past a misfit. What the fault quotes of the file is UTF-8.
    const std::string tooDeep = "[\"b\", " + std::string(kDeepestJsonNesting, '[');
    // An entry counts as kept only once it is complete: a bad byte inside the text of "b" loses
    // "b", while one after its closing bracket does not. The last row would exhaust the stack of a
    // reader that called itself for each level.
    const struct {
        std::string file;
        PreferencesFile::Values kept;
        std::string fault;
    } unreadable[] = {
        {R"({"a": 1})", {}, "not a JSON array"},
        {R"([["a",7],["b","two"],["c")", {{"a", 7}, {"b", "two"}}, "unexpected end of input"},
        {R"([["a",7],["b","two"]x])", {{"a", 7}, {"b", "two"}}, "invalid literal"},
        {"[[\"a\",7],[\"b\",\"two\"],\xFF]", {{"a", 7}, {"b", "two"}}, "\\xFF'"},
        {"[[\"a\",7],[\"b\",\"t\xFFo\"]]", {{"a", 7}}, "ill-formed UTF-8 byte; last read: '\"t\\xFF'"},
        {R"([["a", 1], ["b", 2]] x)", {{"a", 1}, {"b", 2}}, "expected end of input"},
        {R"([["a", 1e400], ["b", 2]] x)", {{"b", 2}}, "expected end of input"},
        {R"([["a", 1e400], ["b", 2])", {{"b", 2}}, "unexpected end of input"},
        {R"([["a", 1], ["b", 1e400])", {{"a", 1}}, "ends after a number that is too large"},
        {R"([["a", 1], )" + tooDeep, {{"a", 1}}, "nest deeper than 128 levels"},
        {'[' + deepest + ']', {}, "nest deeper than 128 levels"},
        {std::string(10'000'000, '[') + std::string(10'000'000, ']'), {}, "nest deeper than 128 levels"},
    };
    for (const auto& [file, kept, fault] : unreadable) {
        const PreferencesFile::Contents contents = PreferencesFile::read(file);
        EXPECT_EQ(contents.values, kept) << file.substr(0, 80);
        // Stops the test here, since the checks that follow read the text of the fault.
        ASSERT_TRUE(contents.fault) << file.substr(0, 80);
        EXPECT_THAT(*contents.fault, testing::AllOf(testing::HasSubstr("the preferences "), testing::HasSubstr(fault)))
            << file.substr(0, 80);
        EXPECT_TRUE(utf8::is_valid(contents.fault->begin(), contents.fault->end())) << *contents.fault;
    }
    // Past a number too large for a double, the file reads on as past any other misfit, and a fault names the
    // place in the file.
    for (const std::string file : {R"([["a",1e400],,["b",2]])", "[[\"a\", 1e400],\n\n  ,[\"b\",2]]",
                                   R"([["a",1e400],])", R"([["a",1e400], ["b",1e400] , ])"}) {
        // "1.000" is a misfit too, but one that fits a double, and it has the same 5 characters as
        // "1e400". Line and column of the fault therefore stay the same, and both messages must be
        // identical.
        std::string misfit = file;
        while (misfit.find("1e400") != misfit.npos) misfit.replace(misfit.find("1e400"), 5, "1.000");
        const std::optional<std::string> fault = PreferencesFile::read(file).fault;
        EXPECT_THAT(fault, testing::Optional(testing::HasSubstr("parse error at line "))) << file;
        EXPECT_EQ(fault, PreferencesFile::read(misfit).fault) << file;
    }

    // The smallest 32-bit number is accepted, next to -2147483649, which is refused above.
    EXPECT_EQ(PreferencesFile::read(R"([["level", -2147483648], ["old", [255, 0]]])").values,
              (PreferencesFile::Values{{"level", std::numeric_limits<std::int32_t>::min()},
                                       {"old", std::string("\xFF\0", 2)}}));
}

}  // namespace
