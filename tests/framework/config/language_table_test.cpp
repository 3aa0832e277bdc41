/*
 * Parses tab-separated language rows and checks what find() gives for present, empty and missing
 * cells.
 */
#include "framework/config/language_table.h"

#include <gmock/gmock.h>

namespace Tarvik {
namespace {

TEST(LanguageTable, ReadsColumnsByPositionAndLaterLinesWin) {
    LanguageTable table;
    table.parse(
        "1\tlooks like data\n"
        "2\tch\t\ten\t\t\r\n"
        "\n"
        "two\tnot a number\n"
        " 3\tfirst\\nsecond\ttw\ten\tjp\txm\tignored \n"
        "4\told\told\told");
    // The first line of each call is skipped as a header. The new row replaces the old row 4
    // whole, so its English text is gone and the placeholder appears.
    table.parse("header\n4\tnew");

    using enum LanguageType;
    const struct {
        std::int32_t id;
        LanguageType language;
        const char* text;
    } cases[] = {
        {1, CH, ""},   {2, CH, "ch"},           {2, TW, ""},
        {2, EN, "en"}, {2, JP, "2_empty_lang"}, {3, CH, "first\nsecond"},
        {3, XM, "xm"}, {4, CH, "new"},          {4, EN, "4_empty_lang"},
        {5, CH, ""},
    };
    for (const auto& [id, language, text] : cases) EXPECT_EQ(table.find(id, language), text) << id;
}

}  // namespace
}  // namespace Tarvik
