#include "framework/config/settings.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace Tarvik
