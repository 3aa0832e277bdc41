/*
 * Feeds refused values and broken files to Settings and checks that the error stays short,
 * readable and specific. Each case overwrites the same temporary file, loads it and looks for an
 * expected piece in the message that errorOf() returns. Expected quotes are built with
 * Engine::excerpt(), so the exact cut is not fixed here, while the limit of 300 bytes on the
 * messages from load() is.
 */
#include "framework/config/settings.h"

#include <gmock/gmock.h>
#include <utf8.h>

#include "engine/core/text.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Tarvik {
namespace {

using Testing::errorOf;
using testing::HasSubstr;

/// A refused value is quoted to a line's worth, however long it is, and wherever it stands.
TEST(Settings, AnErrorQuotesALinesWorthOfWhatItRefuses) {
    const std::string longText(100001, '9');
    const std::string quoted = Engine::excerpt(longText);
    std::int32_t width = 0;
    Settings settings;
    settings.add("ScreenWidth", width);
    const Testing::TempFolder folder;

    const struct {
        std::string file;
        std::string refused;
    } files[] = {
        {R"({"ScreenWidth": )" + longText + "}", "number overflow parsing '" + quoted + "'"},
        {R"({"ScreenWidth": 1e400})", "number overflow parsing '1e400'"},
        {R"({"ScreenWidth": ")" + longText + "\"}", "found " + Engine::excerpt('"' + longText + '"')},
        {R"({")" + longText + "\": 1}", quoted + ": unknown setting"},
        {R"({"ScreenWidth": ")" + longText, "last read: '" + Engine::excerpt('"' + longText) + "'"},
    };
    for (const auto& [file, refused] : files) {
        const std::string path = folder.write("settings.json", file);
        const std::string error = errorOf([&] { settings.load(path); });
        EXPECT_THAT(error, HasSubstr(refused)) << file.substr(0, 80);
        EXPECT_LT(error.size(), 300u) << file.substr(0, 80);
    }
    EXPECT_EQ(errorOf([&] { settings.set("ScreenWidth", longText); }),
              "setting ScreenWidth: expected a whole number, got \"" + quoted + "\"");
    EXPECT_EQ(errorOf([&] { settings.set(longText, "1"); }), "unknown setting \"" + quoted + "\"");
}

/// The library quotes what it stopped at as it read it; the error spells out the bytes that are not UTF-8.
TEST(Settings, AnErrorIsUtf8WhateverTheFileHolds) {
    std::int32_t width = 0;
    Settings settings;
    settings.add("ScreenWidth", width);
    const Testing::TempFolder folder;

    const std::string longText(100000, 'x');
    const struct {
        std::string file;
        std::string refused;
    } files[] = {
        {"{\"ScreenWidth\": \xFF}", "invalid literal; last read: '\"ScreenWidth\": \\xFF'"},
        {"{\"ScreenWidth\": \"1\xFF\"}", "ill-formed UTF-8 byte; last read: '\"1\\xFF'"},
        {"{\"\xC0\xAF\": 1}", "last read: '\"\\xC0'; expected string literal"},
        // A text that holds the words which follow the quote is still quoted whole.
        {"{\"ScreenWidth\": \"'; expected \xFF\"}", "last read: '\"'; expected \\xFF'"},
        {"{\"ScreenWidth\": \"'; expected " + longText + "\xFF\"}", "last read: '\"'; expected xxx"},
    };
    for (const auto& [file, refused] : files) {
        const std::string path = folder.write("settings.json", file);
        const std::string error = errorOf([&] { settings.load(path); });
        EXPECT_THAT(error, HasSubstr(refused)) << error;
        // Checked apart from the wording, because a raw byte or a character cut in half by the
        // shortening would make the message invalid.
        EXPECT_TRUE(utf8::is_valid(error.begin(), error.end())) << error;
        EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
    }
}

}  // namespace
}  // namespace Tarvik
