/*
 * Pins down the basic services that the engine builds on: vector and rotation maths, random
 * numbers, the clocks, text parsing and quoting, the log, and file access. Most tests are tables
 * of inputs and exact results, with the edge cases as rows. The clock and log tests also depend on
 * frames being run, because steps are counted and held-back log lines are delivered there.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Math, FollowsTheGamesRules) {
    // A vector this short counts as having no direction, so the result is zero and not a unit
    // vector.
    EXPECT_EQ(normalized(Vector3(0, 9e-6f, 0)), kZero);
    EXPECT_TRUE(nearlyEqual(rotationAbout(kUp, 90) * kForward, kRight));
    EXPECT_NEAR(signedAngle(kForward, kRight, kUp), 90, 1e-4);
    EXPECT_NEAR(signedAngle(kForward, -kRight, kUp), -90, 1e-4);
    // Opposite directions could be 180 or -180; the positive one is the rule.
    EXPECT_NEAR(signedAngle(kForward, -kForward, kUp), 180, 1e-4);
    EXPECT_EQ(angleBetween(kZero, kUp), 0);
    // The fraction 7 is held to 1, which gives the end value 4 and not 2 + 7 * 2 = 16.
    EXPECT_EQ(interpolate(2.0f, 4.0f, 7.0f), 4.0f);
}

TEST(Math, RotationsSurviveTheirOtherForms) {
    // The last two pitches, 90 and 270, point straight down and up, where yaw and roll turn about
    // the same axis; the angles must still come back with a roll of 0.
    for (const Vector3& degrees :
         {Vector3(30, 200, 10), Vector3(300, 0, 350), Vector3(90, 90, 0), Vector3(270, 40, 0)}) {
        const Quaternion rotation = rotationFromEuler(degrees);
        EXPECT_LT(distance(eulerAnglesOf(rotation), degrees), 0.05f) << degrees.x;
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(dot(lookRotation(rotation * kForward, rotation * kUp), rotation)), 1, 1e-5) << degrees.x;
    }
    // Straight down is parallel to the vertical, so the usual cross product of the two gives no
    // sideways axis.
    EXPECT_TRUE(nearlyEqual(lookRotation(-kUp) * kForward, -kUp));
}

TEST(Math, DampingArrivesWithoutOvershooting) {
    float value = 0;
    float velocity = 400;
    for (int i = 0; i < 100; ++i) {
        // Undamped, a speed of 400 would cover 8 in the first step of 0.02 and pass the target of
        // 10 in the second.
        value = smoothDamp(value, 10, velocity, 0.3f, 0.02f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Random, GivesThePublishedSequenceOfItsAlgorithm) {
    Random random(1234567);
    // A range of 2^30 keeps the top 30 bits of a 64-bit draw, hence the shift by 64 - 30 = 34.
    for (const std::uint64_t published : {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL})
        EXPECT_EQ(random.rangeInt(0, 1 << 30), static_cast<std::int32_t>(published >> 34));
}

TEST(Clocks, StepFiftyTimesAScaledSecondAtAnyFrameRate) {
    for (const int rate : {15, 30, 60}) {
        const std::int64_t before = Time::stepCount();
        // A step lasts 0.02 seconds. At 15 frames a second a frame must make 3 or 4 steps, and at
        // 60 some frames make none, yet a whole second adds up to 50.
        for (int frame = 0; frame < rate; ++frame) World::runFrame(1.0 / rate);
        EXPECT_EQ(Time::stepCount() - before, 50) << rate;
    }
    Time::setScale(0);
    runSeconds(1);
    // Still the 3 * 50 steps from above: at scale 0 the scaled clock stands still while the real
    // one gains the full second.
    EXPECT_EQ(Time::stepCount(), 150);
    EXPECT_NEAR(Time::realNow() - Time::now(), 1, 1e-9);
}

TEST(Texts, FormattingSurvivesStrayBraces) {
    // Inserted text is not searched for placeholders again, so the argument "{1}" stays as it is.
    // Doubled braces stand for single ones, and a brace that fits no argument is left alone.
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"{1} of {0}", "7 of {1}"},
        {"a { b } {", "a { b } {"},
        {"{2}{x}{0", "{2}{x}{0"},
        {"{{0}}", "{0}"},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(formatText(pattern, "{1}", 7), text);
}

TEST(Texts, ParseOnlyWholeValues) {
    EXPECT_EQ(parseNumber<std::int32_t>(" +12\r"), 12);
    // 2147483648 is one more than 32 bits hold, and "+-1" must not pass as -1 once its plus sign
    // is dropped.
    for (const char* bad : {"", "1x", "2147483648", "+-1"}) EXPECT_FALSE(parseNumber<std::int32_t>(bad)) << bad;
    EXPECT_EQ(parseColor("#f00"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(parseColor("#00ff0000"), (Color{0, 1, 0, 0}));
    for (const char* bad : {"f00", "#ff00f", "#ggg"}) EXPECT_FALSE(parseColor(bad)) << bad;
}

TEST(Texts, QuoteALinesWorthOfALongValueInUtf8) {
    const std::string line(kMostQuotedBytes, 'x');
    const std::string chinese = line.substr(1) + "球员";  // the three bytes of 球 straddle the cut
    std::string spelledBytes;
    for (std::size_t byte = 0; byte < kMostQuotedBytes; ++byte) spelledBytes += "\\xFF";
    // The limit of 64 counts bytes of the input, not of the result: 65 bytes of 0xFF show 64
    // escapes of four characters each. A whole character is never split, so the cut in the Chinese
    // text moves back to 63 and leaves 6 bytes. A lead byte without its continuation is no
    // character and may stand last.
    const struct {
        std::string text;
        std::string shown;
        const char* rest;
    } cases[] = {
        {"", "", ""},
        {line, line, ""},
        {line + "y", line, "... (1 more byte)"},
        {std::string(100001, '9'), std::string(kMostQuotedBytes, '9'), "... (99937 more bytes)"},
        {chinese, line.substr(1), "... (6 more bytes)"},
        {"é\\x41 a\xFF"
         "b",
         "é\\x41 a\\xFFb", ""},
        // Too long a form, a character cut short, half of a surrogate pair, a byte that only continues one.
        {"\xC0\xAF \xE7\x90 \xED\xA0\x80 \x80", "\\xC0\\xAF \\xE7\\x90 \\xED\\xA0\\x80 \\x80", ""},
        {std::string(kMostQuotedBytes + 1, '\xFF'), spelledBytes, "... (1 more byte)"},
        {line.substr(1) + "\xE7\xFF", line.substr(1) + "\\xE7", "... (1 more byte)"},
        // ESC, BEL, CR, LF, NUL, DEL and U+009B would reach a terminal as commands; a tab is only space.
        {std::string("\x1B[31mred\a\r\n\0\x7F\xC2\x9B\tend", 19),
         "\\x1B[31mred\\x07\\x0D\\x0A\\x00\\x7F\\xC2\\x9B\tend", ""},
    };
    for (const auto& [text, shown, rest] : cases) EXPECT_EQ(excerpt(text), shown + rest) << text.size();

    // A line for a terminal is never cut short and keeps its line breaks.
    EXPECT_EQ(printable(line + "\x1B]0;title\a\n\t\xC2\x9B\xFF"), line + "\\x1B]0;title\\x07\n\t\\xC2\\x9B\\xFF");
}

TEST(Log, ListenersHearEveryLineOnTheMainThreadAndNeverReenter) {
    const LogCapture log;
    // Logging from inside a listener is the case under test: "echo" must wait for the next frame
    // and not call the listeners again from within the first call. The line from the other thread
    // waits as well, and both arrive in the order they were written.
    const Subscription echo = Log::lineWritten().subscribe([](const LogLine& line) {
        if (line.text == "first") Log::info("echo");
    });
    Log::info("first");
    std::thread([] { Log::info("background"); }).join();
    EXPECT_THAT(log.lines, ElementsAre("first"));
    runFrames();
    EXPECT_THAT(log.lines, ElementsAre("first", "echo", "background"));
}

TEST(Log, StandardErrorShowsARecurringExceptionOnceAndTheListenersEachTime) {
    const LogCapture log;
    testing::internal::CaptureStderr();
    for (const char* text : {"offside", "offside", "handball", "offside"}) Log::exception(Error(text));
    Log::error("offside");
    // Only exceptions are held back when repeated; the error with the same text still gets its
    // line. The listeners count all 4 exceptions and the error, 5 in total.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Exception] offside\n[Exception] handball\n[Error] offside\n");
    EXPECT_EQ(log.errors.size(), 5u);
}

TEST(Files, FailuresNameThePath) {
    const TempFolder folder;
    Files::replaceAtomically(folder / "a", "old");
    // The zero byte in the middle shows that contents are written and read by length, not up to a
    // terminator.
    Files::replaceAtomically(folder / "a", std::string("n\0w", 3));
    EXPECT_EQ(Files::read(folder / "a"), std::string("n\0w", 3));
    EXPECT_THAT(errorOf([&] { Files::replaceAtomically(folder / "missing/a", ""); }), HasSubstr("missing/a"));
    EXPECT_THAT(errorOf([&] { Files::read(folder.path()); }), HasSubstr(folder.path()));
}

}  // namespace
}  // namespace Engine
