#include "engine/device/preferences.h"
#include "engine/device/preferences_file.h"

#include <filesystem>
#include <limits>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/scene/application.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;
using namespace Testing;

std::string storePath() {
    return Application::host().persistentDataPath + "/preferences.json";
}

TEST(Preferences, KeepEarlierValuesAndAnyBytesButNoOverrides) {
    Files::write(storePath(), R"([["level", 3], ["old", [255, 0]], ["gone", "x"]])");
    Preferences::overrideForRun("level", "7");
    EXPECT_EQ(Preferences::getInt("level"), 7);
    EXPECT_EQ(Preferences::getString("old"), std::string("\xFF\0", 2));
    EXPECT_EQ(Preferences::getInt("gone", -1), -1);

    Preferences::remove("gone");
    Preferences::setString("name", "球员");
    runFrames();
    EXPECT_EQ(Files::read(storePath()), "[\n[\"level\",3],\n[\"name\",\"球员\"],\n[\"old\",[255,0]]\n]\n");

    Preferences::setInt("level", 4);
    EXPECT_EQ(Preferences::getInt("level"), 4);
}

TEST(Preferences, ADamagedFileIsReportedAndCountsAsEmpty) {
    const LogCapture log;
    Files::write(storePath(), R"([["level", 3], ["na)");
    EXPECT_FALSE(Preferences::has("level"));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(storePath())));
}

TEST(Preferences, WhatCouldNotBeSavedIsSavedNextTime) {
    std::filesystem::create_directory(storePath());
    Preferences::setInt("level", 4);
    EXPECT_THAT(errorOf(Preferences::save), testing::HasSubstr(storePath()));

    std::filesystem::remove(storePath());
    Preferences::save();
    EXPECT_EQ(Files::read(storePath()), "[\n[\"level\",4]\n]\n");
}

TEST(Preferences, ADamagedEntryIsReportedAndTheOthersStay) {
    const LogCapture log;
    Files::write(storePath(), R"([["level", 3], ["speed", 1.5]])");
    EXPECT_EQ(Preferences::getInt("level"), 3);
    EXPECT_FALSE(Preferences::has("speed"));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("\"speed\"")));
}

TEST(PreferencesFile, LeavesOutWhatItWouldMisreadAndSaysWhy) {
    const struct {
        const char* entry;
        const char* refused;
    } cases[] = {
        {R"(["level", 3000000000])", "3000000000 does not fit 32 bits"},
        {R"(["level", -2147483649])", "-2147483649 does not fit 32 bits"},
        {R"(["old", [255, 256]])", "256 is no byte"},
        {R"(["old", [-1]])", "-1 is no byte"},
        {R"(["speed", 1.5])", "1.5 is neither a text nor the bytes of one"},
        {R"([7, "x"])", "7 is neither a text nor the bytes of one"},
        {R"(["a", [[[[]]]]])", "an array is no byte"},
        {R"(["a", 1, 2])", "an array is no pair of a key and a value"},
        {R"("a")", "\"a\" is no pair of a key and a value"},
    };
    for (const auto& [entry, refused] : cases) {
        const PreferencesFile::Contents contents = PreferencesFile::read(fmt::format(R"([["kept", 1], {}])", entry));
        EXPECT_EQ(contents.values, (PreferencesFile::Values{{"kept", 1}})) << entry;
        EXPECT_THAT(contents.refused, testing::ElementsAre(testing::HasSubstr(refused))) << entry;
    }
    for (const char* file : {R"({"a": 1})", R"([["a", 1])"})
        EXPECT_THAT(errorOf([&] { PreferencesFile::read(file); }), testing::HasSubstr("not a JSON array")) << file;

    EXPECT_EQ(PreferencesFile::read(R"([["level", -2147483648], ["old", [255, 0]]])").values,
              (PreferencesFile::Values{{"level", std::numeric_limits<std::int32_t>::min()},
                                       {"old", std::string("\xFF\0", 2)}}));
}

}  // namespace
