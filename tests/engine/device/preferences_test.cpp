#include "engine/device/preferences.h"

#include <filesystem>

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

}  // namespace
