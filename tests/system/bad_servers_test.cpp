// The hot update against servers that fail in every way that a real one cannot be made to.
#include <atomic>
#include <chrono>
#include <limits>
#include <regex>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/files.h"
#include "engine/core/md5.h"
#include "support/file_size_limit.h"
#include "support/nginx.h"
#include "support/paths.h"
#include "support/small_game.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

using Handler = ScriptedServer::Handler;

// Builds one line of the update list: name, MD5, size and the MD5 again. For "small" with the
// bytes "abc" it is "small|900150983cd24fb0d6963f7d28e17f72|3|900150983cd24fb0d6963f7d28e17f72"
// and a newline. A wrong digest or size has to be written by hand, since this always derives both
// from the bytes.
std::string lineFor(const std::string& name, const std::string& bytes) {
    return fmt::format("{0}|{1}|{2}|{1}\n", name, md5Of(bytes), bytes.size());
}

// The handler keeps its own copies of the status and body, so it may outlive the arguments it was
// made from.
Handler answer(int status, const std::string& body = {}) {
    return [=](const httplib::Request& request, httplib::Response& response) {
        const_cast<httplib::Request&>(request).ranges.clear();  // or the library would cut the body to the range
        response.status = status;
        response.set_content(body, "application/octet-stream");
    };
}

/// The longest length that an answer can state, as far as the test server can state it.
constexpr std::uint64_t kEndless = std::min<std::uint64_t>(std::numeric_limits<std::int64_t>::max(), SIZE_MAX);

/// A part that claims to be endless, and hangs up after a few bytes.
void endlessPart(const httplib::Request& request, httplib::Response& response) {
    const_cast<httplib::Request&>(request).ranges.clear();
    response.status = 206;
    // Answering false after a successful write makes the library drop the connection, though the
    // stated length is far from reached.
    response.set_content_provider(static_cast<std::size_t>(kEndless), "application/octet-stream",
                                  [](auto, auto, auto& sink) { return !sink.write("0123456789", 10); });
}

/// Version 2 is the package and a file of three ranges.
class BadServer : public testing::Test {
protected:
    // Serves both to install the handlers of the big file and to look up its logged requests, so
    // the two cannot drift apart.
    static constexpr char kFile[] = "/update/2/big.bin";

    // The content is the counting numbers written one after another, "0123456789101112...", cut to
    // exactly 1,200,000 bytes. Neighbouring stretches differ, so a range that lands at the wrong
    // offset changes the MD5 instead of passing unnoticed.
    BadServer() {
        for (int i = 0; bytes.size() < 1'200'000; ++i) bytes += std::to_string(i);
        bytes.resize(1'200'000);
        offer(lineFor("big.bin", bytes));
    }

    // Replaces the settings and the served list together. `members` is glued on behind the first
    // setting and so must begin with a comma, as in `, "NoMatchMd5": "1"`. The list repeats the
    // package's own lines before the added ones.
    void offer(const std::string& lines, const std::string& members = {}) {
        game.configure(R"("ResUpdateVersion": "2")" + members);
        game.server.reply("/update/2/files.txt", Files::read(game.package() + "/files.txt") + lines);
    }

    /// Sends the wanted range. With `pause`, only its first 1000 bytes, and hangs up that many seconds later.
    Handler range(std::optional<double> pause = {}) {
        return [this, pause](const httplib::Request& request, httplib::Response& response) {
            // Throws when a request carries no range, and must run before the ranges are cleared
            // below.
            const auto [first, last] = request.ranges.at(0);
            // Both ends of a range count: 0-500000 is 500,001 bytes. An end past the content is
            // harmless, for `substr` stops at the last byte.
            const std::string part = bytes.substr(first, last - first + 1);
            const_cast<httplib::Request&>(request).ranges.clear();
            response.status = 206;
            // The provider runs after this handler has returned, so it holds its own copy of
            // `part`. The stated length stays the full one even when fewer bytes follow, which is
            // how the client can tell a cut.
            response.set_content_provider(part.size(), "application/octet-stream", [=, this](auto, auto, auto& sink) {
                // An optional that holds 0 still counts as set: `range(0)` sends 1000 bytes and
                // hangs up at once, and only `range()` sends the whole part.
                sink.write(part.data(), pause ? 1000 : part.size());
                if (pause) game.server.pause(*pause);
                return !pause;
            });
        };
    }

    /// The whole file, as from a server that ignores the range, with a pause after 800 KB: the rest follows only
    /// once the request has put what ran past its range in the ".Temp" file, or after three seconds.
    Handler wholeFileSeenOnTheDiskMidway() {
        return [this](const httplib::Request& request, httplib::Response& response) {
            const_cast<httplib::Request&>(request).ranges.clear();
            response.status = 200;
            response.set_content_provider(bytes.size(), "application/octet-stream", [this](auto, auto, auto& sink) {
                // `kRange` is the length of the first range, bytes 0 to 500000. The 800,000 bytes
                // sent first run 299,999 past it.
                constexpr std::size_t kFirst = 800'000, kRange = 500'001;
                sink.write(bytes.data(), kFirst);
                const auto onDisk = [this] {
                    // For a missing file `file_size` returns the largest value instead of
                    // throwing. It has to become 0 here, or the wait below would end before the
                    // file exists.
                    std::error_code missing;
                    const auto size = std::filesystem::file_size(game.data / "Download/big.bin.Temp", missing);
                    return missing ? 0 : size;
                };
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
                while (onDisk() <= kRange && std::chrono::steady_clock::now() < deadline && game.server.pause(0.001)) {
                }
                // A failed check is recorded without stopping the handler, so the rest is still
                // sent and the client is not left waiting.
                EXPECT_GT(onDisk(), kRange) << "bytes on the disk of the first " << kFirst << ", while the rest waits";
                sink.write(bytes.data() + kFirst, bytes.size() - kFirst);
                return true;
            });
        };
    }

    /// The file's first range, whichever was asked for, and saying so in that many words.
    Handler firstRangeAlways(const std::string& saying = "bytes 0-500000/1200000") {
        return [this, saying](const httplib::Request& request, httplib::Response& response) {
            const_cast<httplib::Request&>(request).ranges.clear();
            response.status = 206;
            response.set_header("Content-Range", saying);
            response.set_content(bytes.substr(0, 500'001), "application/octet-stream");
        };
    }

    /// Sound ranges before the byte, and from there on the other answer.
    Handler soundBefore(std::int64_t start, Handler later) {
        // The start of each request decides, not their number. With a `start` of 500001 the first
        // range stays sound however often it is fetched again, and the second is spoiled each
        // time.
        return [this, start, later](const httplib::Request& request, httplib::Response& response) {
            (request.ranges.at(0).first < start ? range() : later)(request, response);
        };
    }

    /// The file's requests get these answers in turn, and sound ones after them.
    void answerWith(std::vector<Handler> answers) {
        // The sound answer goes last, because the index below is held at the last element. With
        // two answers given, requests 0 and 1 take those, and request 2 and later ones take index
        // 2, the sound range.
        answers.push_back(range());
        // The counter lives behind a shared pointer so that copies of the handler count together,
        // and is atomic because the server may handle requests on several threads. Another call of
        // `answerWith` starts a new count from 0.
        game.server.on(kFile, [answers, count = std::make_shared<std::atomic<std::size_t>>()](auto& in, auto& out) {
            answers[std::min((*count)++, answers.size() - 1)](in, out);
        });
    }

    /// Of the ranges asked for since the last call.
    std::vector<std::string> newRanges() {
        // The server's log keeps growing over a test, so `seen_` remembers how far earlier calls
        // have read. A case that skipped this call would leave its requests to the next one. The
        // header "bytes=0-500000" becomes "0-500000".
        std::vector<std::string> ranges;
        for (const auto requests = game.server.requests(kFile); seen_ < requests.size(); ++seen_)
            ranges.push_back(requests[seen_].headers.at("range").substr(std::strlen("bytes=")));
        return ranges;
    }

    /// Also forgets the update, for the next case.
    void expectUpdated(const Outcome& run) {
        // Output of "ready" alone shows that the game started after the update, and the digest
        // that the file was put together in the right order.
        EXPECT_EQ(run.out, "ready\n") << run;
        EXPECT_EQ(md5Of(game.dataFile("pemarin/big.bin")), md5Of(bytes));
        std::filesystem::remove_all(game.data / "pemarin");
    }

    // A refused update must leave the installation as it was: the script has printed nothing, the
    // version is still the old one, and the big file has not been installed.
    void expectRefused(const Outcome& run, const std::string& shown) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr(shown));
        EXPECT_EQ(game.dataFile("pemarin/VersionCode.txt"), SmallGame::kVersion);
        EXPECT_FALSE(Files::isFile(game.data / "pemarin/big.bin"));
    }

    // Declared before `game` so that it is destroyed after it: the handlers read these bytes for
    // as long as the server may answer.
    std::string bytes;
    SmallGame game;

private:
    std::size_t seen_ = 0;
};

// The expected ranges tell what each trouble costs. An error page or an empty answer repeats one
// range. After a cut at 1000 bytes, the next range starts at 1000 with its full length, and the
// later ones shift with it. Wrong bytes show only in the digest of the finished file, so all three
// ranges are fetched again. A server that ignores the range has sent the whole file, and nothing
// more is asked for.
TEST_F(BadServer, PassingTroubleCostsOnlyTheRangesThatItSpoils) {
    // The full ranges are 500,001 bytes long. The last one names the file's size as its end, one
    // past the last byte, 1199999, and so yields 199,998 bytes.
    const std::string first = "0-500000", second = "500001-1000001", third = "1000002-1200000";
    const struct {
        const char* trouble;
        std::vector<Handler> answers;
        std::vector<std::string> ranges;
    } cases[] = {
        {"none", {}, {first, second, third}},
        {"error pages", {answer(404, "gone"), range(), answer(500, "oops")}, {first, first, second, second, third}},
        {"no bytes", {range(), answer(200)}, {first, second, second, third}},
        {"a cut", {range(0)}, {first, "1000-501000", "501001-1001001", "1001002-1200000"}},
        {"wrong bytes", {answer(206, std::string(500'001, '?'))}, {first, second, third, first, second, third}},
        {"range ignored", {answer(200, bytes)}, {first}},
        {"range ignored, slowly", {wholeFileSeenOnTheDiskMidway()}, {first}},
        {"range ignored later", {range(), answer(200, bytes)}, {first, second}},
        {"range ignored later, slowly", {range(), wholeFileSeenOnTheDiskMidway()}, {first, second}},
    };
    game.package();
    // The limit is exactly the size of the finished file. Were a whole body appended to the first
    // range, the file would grow towards 1,700,001 bytes and hit the limit.
    const FileSizeLimit noFileLongerThanTheList(bytes.size());
    for (const auto& [trouble, answers, ranges] : cases) {
        SCOPED_TRACE(trouble);
        answerWith(answers);
        const Outcome run = game.run({"--verbose"});
        // Checked apart from the outcome, since a write error that a later request makes good
        // would not show in the end result.
        EXPECT_THAT(run.err, Not(HasSubstr("Write File Error")));
        expectUpdated(run);
        EXPECT_EQ(newRanges(), ranges);
    }
}

// Requests 0 to 28 fail and request 29 stalls after 1000 bytes. Were the stall counted, it would
// be the thirtieth error and end the launch. Request 30 instead resumes at byte 1000, which also
// shows that the stalled bytes were kept.
TEST_F(BadServer, AStallKeepsItsBytesAndIsNotCounted) {
    std::vector<Handler> answers(29, answer(500));
    answers.push_back(range(600));
    answerWith(answers);
    expectUpdated(game.run());
    EXPECT_EQ(newRanges().at(30), "1000-501000");
}

TEST_F(BadServer, TheThirtiethErrorEndsTheLaunch) {
    const std::string page(250'000, '-');  // longer than what the last range lacks
    // The request counts show what survives an error. Behind two sound ranges, thirty 404s make 32
    // requests, because those ranges are kept. A wrong total size discards them, so the endless
    // part costs two requests for each error, 60 in all. Its expected length is capped at the
    // largest signed 64-bit number, where a 64-bit sum ends up. The cases with "NoMatchMd5" have
    // the digest excused, so another check must refuse them.
    const struct {
        Handler always;
        std::string error;
        std::size_t requests = 30;
        std::string members = {};
    } cases[] = {
        {answer(404), "HTTP status 404"},
        {soundBefore(1'000'002, answer(404, page)), "HTTP status 404", 32},
        {answer(200), "the answer holds no bytes"},
        {answer(204), "HTTP status 204"},
        {answer(300, bytes), "HTTP status 300", 30, R"(, "NoMatchMd5": "1")"},
        {answer(200, bytes + "!"), "InfoSize(1200000) != downloadedBytes(1200001)"},
        {untold(bytes + "!"), "InfoSize(1200000) != downloadedBytes(1200001)"},
        {answer(200, bytes.substr(0, 600'000)), "InfoSize(1200000) != downloadedBytes(600000)", 30,
         R"(, "NoMatchMd5": "1")"},
        {firstRangeAlways(), "The part starts at byte 0, where 500001 was asked for", 31, R"(, "NoMatchMd5": "1")"},
        {firstRangeAlways("Bytes 0-500000/1200000"), "The part starts at byte 0, where 500001 was asked for", 31,
         R"(, "NoMatchMd5": "1")"},
        {firstRangeAlways("bytes 0-500000"), "The part's Content-Range 'bytes 0-500000' cannot be read", 30,
         R"(, "NoMatchMd5": "1")"},
        {soundBefore(500'001, endlessPart),
         fmt::format("InfoSize(1200000) != downloadedBytes({})",
                     std::min<std::uint64_t>(500'001 + kEndless, std::numeric_limits<std::int64_t>::max())),
         60},
        {answer(200, std::string(bytes.size(), '?')), "md5Code NoEqual("},
    };
    for (const auto& [always, error, requests, members] : cases) {
        // Offered anew for each case, because the settings of the case before would otherwise stay
        // in force.
        offer(lineFor("big.bin", bytes), members);
        game.server.on(kFile, always);
        expectRefused(game.run(), "Cannot download big.bin\n" + error);
        EXPECT_THAT(newRanges(), SizeIs(requests));
    }
}

TEST_F(BadServer, ADiskThatFillsCountsAsAWriteErrorAndLeavesNoTempFile) {
    // With sound ranges the first 500,001 bytes fit below the limit of 700,000, and the second
    // range would reach 1,000,002. The file is then dropped and fetched from the start, so thirty
    // errors take 60 requests. A whole body fails within a single request, hence 30.
    const std::pair<Handler, std::size_t> cases[] = {{range(), 60}, {answer(200, bytes), 30}};
    game.package();
    const FileSizeLimit fullDisk(700'000);
    for (const auto& [always, requests] : cases) {
        game.server.on(kFile, always);
        expectRefused(game.run(), "Cannot download big.bin\nWrite File Error:cannot write " +
                                      game.data / "Download/big.bin.Temp: File too large");
        EXPECT_THAT(newRanges(), SizeIs(requests));
        EXPECT_FALSE(std::filesystem::exists(game.data / "Download/big.bin.Temp"));
    }
}

TEST_F(BadServer, OnlyTheServersSwitchExcusesAWrongDigest) {
    // The second field is no digest, and the line lacks the fourth that `lineFor` writes. The
    // digest in the expected message is that of the received bytes, "abc".
    offer("small|code|3\n");
    game.server.on("/update/2/small", answer(200, "abc"));
    expectRefused(game.run(), "md5Code NoEqual(900150983cd24fb0d6963f7d28e17f72)()");

    offer("small|code|3\n", R"(, "NoMatchMd5": "1")");
    EXPECT_EQ(game.run().out, "ready\n");
    EXPECT_EQ(game.dataFile("pemarin/small"), "abc");
}

TEST_F(BadServer, ADeadMirrorIsPassedOver) {
    std::string lines = lineFor("big.bin", bytes);
    for (int i = 0; i < 10; ++i) lines += lineFor(fmt::format("small{}", i), "abc");  // each picks its first mirror
    // The first address is a port where nobody listens, and the second is the real server. The
    // look for "fail! Error:" below makes sure that the dead one was really tried.
    offer(lines, fmt::format(R"(, "UpdateUrl": "http://127.0.0.1:{}", "UpdateUrlEx1": "{}")", freePort(),
                             game.server.url("/update")));
    // This one handler answers for "small0" to "small9", as they share the beginning of their
    // path.
    game.server.on("/update/2/small", answer(200, "abc"));
    answerWith({});

    const Outcome run = game.run({"--verbose"});
    EXPECT_THAT(run.err, HasSubstr("fail! Error:"));
    expectUpdated(run);
}

TEST_F(BadServer, NothingIsTakenFromAServerWhoseCertificateDoesNotValidate) {
    const Nginx impostor(Nginx::Scheme::Https);
    // The impostor holds a proper update, so its certificate is the only reason left to refuse it.
    game.packInto(impostor.folderOf("2"));
    offer("", fmt::format(R"(, "UpdateUrl": "{}")", impostor.updateUrl()));
    expectRefused(game.run(), "certificate");
}

TEST_F(BadServer, AListThatLeadsOutOfTheFolderOrPastTheDiskIsRefusedBeforeAnythingIsTouched) {
    const std::string texts = Files::read(sourcePath("sample/files/Language.txt"));
    // Removes the text with the id 225 together with the line break before it. The message about
    // missing room must appear without that text, and also with a foreign one in its place.
    const std::string textsWithout225 = std::regex_replace(texts, std::regex("\n225\t[^\n]*"), "");
    // 10^18 bytes are about 953,674,316,406 MB of 2^20 bytes, of which the expected messages quote
    // the leading digits.
    const std::string vast = "vast|code|1000000000000000000\n";
    const struct {
        const char* trouble;
        std::string line;
        std::string language;
        std::string shown;
    } cases[] = {
        {"a path out", lineFor("../escaped", "abc"), texts, "names no file inside the data folder: ../escaped"},
        {"no room", vast, texts, "The update needs 953674"},
        {"no room, nor its text", vast, textsWithout225, "The update needs 953674"},
        {"no room, its id a server's error", vast, textsWithout225 + "225\tYour account is suspended.\n",
         "The update needs 953674"},
    };
    for (const auto& [trouble, line, language, shown] : cases) {
        SCOPED_TRACE(trouble);
        game.write("files/Language.txt", language);
        offer(lineFor("big.bin", bytes) + line);
        // As a finished install leaves them, once the launch has looked for an unfinished one.
        const std::string list = Files::read(game.package() + "/files.txt") + lineFor("big.bin", bytes) + line;
        // Replaces the list that `offer` has just set. The leftovers are written while the client
        // waits for this answer, and the checks below expect them to survive the refusal.
        game.server.on("/update/2/files.txt", [this, list](auto&, httplib::Response& response) {
            game.data.write("Backup/old.bin", "of the version before");
            game.data.write("pemarin/NoUseBackup.txt", "");
            response.set_content(list, "text/plain");
        });
        const std::size_t asked = game.server.requests("/update").size();
        const Outcome run = game.run();
        expectRefused(run, shown);
        // Exactly one further request, so no file was fetched before the list had been judged.
        EXPECT_EQ(game.server.requests("/update").size(), asked + 1);  // for the list
        const std::string downloads = game.data / "Download";
        EXPECT_TRUE(!std::filesystem::exists(downloads) || std::filesystem::is_empty(downloads));
        EXPECT_TRUE(Files::isFile(game.data / "Backup/old.bin") &&
                    Files::isFile(game.data / "pemarin/NoUseBackup.txt"));

        if (line != vast) continue;
        std::smatch free;
        ASSERT_TRUE(std::regex_search(run.err, free, std::regex(R"(MB, and ([0-9.]+) MB is free\.)"))) << run.err;
        const double shownFree = std::stod(free[1]) * (1 << 20);
        const auto reallyFree = static_cast<double>(std::filesystem::space(game.data.path()).available);
        // Other programs may use the disk between the run and this check, so a factor of two
        // either way is allowed.
        EXPECT_TRUE(shownFree > reallyFree / 2 && shownFree < reallyFree * 2) << shownFree << " for " << reallyFree;
    }
}

TEST_F(BadServer, FinishedDownloadsAreKeptOnlyForTheSameTarget) {
    offer(lineFor("big.bin", bytes) + lineFor("small", "abc"));
    game.server.on("/update/2/small", answer(200, "abc"));
    // With a single thread the small file is complete before the big one, which has no handler
    // here, ends the launch with a 404. The second launch must then find the small file and not
    // ask for it again.
    const Arguments oneByOne{"--set", "UpdateThreadNum=1"};  // the smallest first
    expectRefused(game.run(oneByOne), "404");
    expectRefused(game.run(oneByOne), "404");
    EXPECT_THAT(game.server.requests("/update/2/small"), SizeIs(1));

    // Makes the kept downloads belong to another target. The small file is fetched a second time
    // although its bytes would have fitted, and the false "big.bin" must not reach the
    // installation.
    game.data.write("pemarin/VersionCode_update.txt", "2_lowres");
    game.data.write("Download/big.bin", "of the other resolution");
    answerWith({});
    expectUpdated(game.run());
    EXPECT_THAT(game.server.requests("/update/2/small"), SizeIs(2));
}

}  // namespace
}  // namespace Testing
