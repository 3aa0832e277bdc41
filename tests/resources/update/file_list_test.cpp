#include "resources/update/file_list.h"

#include <gmock/gmock.h>

#include "resources/update/data_helper.h"
#include "support/log_capture.h"

namespace Tarvik {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FileList, KeepsTheFirstPlaceAndTheLastValuesOfAName) {
    FileList list;
    list.parse("b|old|1|old\r\n \t\r\n\nx\\y//z.txt| code | +5000000000 \r\n a..b |c|0| m |ignored\n");
    list.parse("b|new|2|digest\r");

    std::vector<std::string> lines;
    for (const auto& [name, code, size, md5] : list) lines.push_back(fmt::format("{}|{}|{}|{}", name, code, size, md5));
    EXPECT_THAT(lines, ElementsAre("b|new|2|digest", "x/y/z.txt|code|5000000000|", " a..b |c|0|m"));
    EXPECT_FALSE(list.find("B"));
}

TEST(FileList, NamesEachFileOneWay) {
    FileList list;
    list.parse("al/x.bin|a|1\nal/./x.bin|b|2\n.\\al\\x.bin|c|3\nal///x.bin|d|4\n./al/.//./x.bin|e|5\n");
    ASSERT_EQ(std::distance(list.begin(), list.end()), 1);
    EXPECT_EQ(list.begin()->mFileName, "al/x.bin");
    EXPECT_EQ(list.find("al/x.bin")->mContentCode, "e");
}

TEST(FileList, RefusesMalformedLinesAndNamesThatLeaveTheFolder) {
    for (const std::string_view line :
         {"a|b"sv, "a|b|"sv, "a|b|1.5"sv, "a|b|99999999999999999999"sv, "|b|1"sv, "/etc/a|b|1"sv, "\\a|b|1"sv,
          "../a|b|1"sv, "a\\..\\..\\b|b|1"sv, "a/..|b|1"sv, "a/|b|1"sv, ".|b|1"sv, "a\0b|b|1"sv}) {
        FileList list;
        EXPECT_THAT(Testing::errorOf([&] { list.parse("sound|c|1\n" + std::string(line)); }), HasSubstr("line 2"))
            << line;
        EXPECT_TRUE(list.find("sound"));
    }
}

TEST(FileList, EntriesAreEqualBySizeAndOneFingerprint) {
    const struct {
        ResourceData a, b;
        bool equal;
    } cases[] = {
        {{"", "x", 10, "m"}, {"", "x", 11, "m"}, false}, {{"", "", 10, "m"}, {"", "x", 10, "m"}, true},
        {{"", "x", 10, "m"}, {"", "x", 10, "n"}, true},  {{"", "x", 10, "m"}, {"", "y", 10, "n"}, false},
        {{"", "", 10, ""}, {"", "", 10, ""}, false},
    };
    for (const auto& row : cases) EXPECT_EQ(row.a.Equals(row.b), row.equal) << "row " << &row - cases;
}

TEST(Versions, CompareNumberByNumber) {
    const struct {
        const char* a;
        const char* b;
        bool higher;
    } cases[] = {
        {"1.2", "", true},           {"", "", true},         {"1.2.3", "1.2.3", false},
        {"1.2.5", "1.2.4", true},    {"1.2", "1.10", false}, {"1.2.3.0", "1.2.3", true},
        {"1.2.3", "1.2.3.0", false}, {"x.1", "1.1", false},  {"1.1", "x.1", true},
        {"1.02", "1.2", true},
    };
    for (const auto& [a, b, higher] : cases) EXPECT_EQ(DataHelper::IsVersionHigh(a, b), higher) << a << " over " << b;
}

TEST(Versions, OnlyFourNumbersMakeOne) {
    for (const auto& [text, expected] :
         {std::pair{"1.2.3.4", 1234}, {"1.10.0.0", 2000}, {"1.2.3", 0}, {"1.2.3.x", 0}}) {
        std::int32_t version = -1;
        EXPECT_EQ(DataHelper::ConverVersionToInt(text, version), expected != 0) << text;
        EXPECT_EQ(version, expected);
    }
}

}  // namespace
}  // namespace Tarvik
