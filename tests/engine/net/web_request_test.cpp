/*
 * Sends web requests and transfers to a scripted server in the same process, and checks the
 * status, the bytes, the kind of error and the file that each leaves behind. `send` and
 * `Transfer::start` return before the answer is there, so tests wait for `isDone` before they read
 * the outcome. A `WebRequest` keeps its answer in memory or, after `setAppendTo`, moves a longer
 * one to a file; a `Transfer` can save to a path and waits for a free connection to its host. An
 * HTTP error is an answer with a bad status, while timeouts, aborts and refused answers count as
 * network errors and a file that cannot be opened as a write error.
 */
#include "engine/net/web_request.h"

#include <filesystem>
#include <iterator>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/files.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/scripted_server.h"
#include "support/temp_folder.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

// Sends the request, waits, and hands the same request back, so that a check can follow in one
// expression. The request must not have been sent yet. A wait that runs out is recorded as a
// failure, but the caller goes on.
std::shared_ptr<WebRequest> finished(std::shared_ptr<WebRequest> request) {
    request->send();
    EXPECT_TRUE(waitUntil([&] { return request->isDone(); }));
    return request;
}

/// Promises ten bytes, sends four, and falls silent.
void answerPartly(ScriptedServer& server, const std::string& path) {
    server.on(path, [&server](const httplib::Request&, httplib::Response& response) {
        // The length of 10 is announced while 4 bytes come, so the client knows that more is due.
        // What `pause` returns tells httplib whether to go on with the answer.
        response.set_content_provider(10, "text/plain", [&server](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("part", 4);
            return server.pause();
        });
    });
}

TEST(WebRequests, SendRangesAndFormsOverOneConnection) {
    ScriptedServer server;
    const TempFolder files;
    files.write("digits", "0123456789");
    server.serveFolder("/files", files.path());
    // The reply starts with a UTF-8 byte order mark, which `text` has to leave out.
    server.reply("/log", "\xEF\xBB\xBFok");

    const auto range = WebRequest::get(server.url("/files/digits"));
    // Both ends of a byte range are included, so 2-4 is three bytes, "234".
    range->setHeader("Range", "bytes=2-4");
    EXPECT_EQ(finished(range)->data(), "234");
    EXPECT_EQ(range->status(), 206);
    EXPECT_EQ(range->responseHeader("Content-Range"), "bytes 2-4/10");

    // These values hold what a form gives a meaning to, and text outside ASCII. An unescaped plus,
    // for one, would come back as a space.
    const WebFields fields = {{"平台", "a&b=c d"}, {"action", "+"}};
    EXPECT_EQ(finished(WebRequest::postForm(server.url("/log"), fields))->text(), "ok");
    const auto asked = server.requests();
    EXPECT_EQ(asked.at(1).form(), fields);
    EXPECT_EQ(asked.at(1).headers.at("content-type"), "application/x-www-form-urlencoded");
    // The client's port is the same for both requests only if the second went over the connection
    // of the first.
    EXPECT_EQ(asked.at(0).headers.at("remote_port"), asked.at(1).headers.at("remote_port"));
}

TEST(WebRequests, TellHttpErrorsFromNetworkErrors) {
    ScriptedServer server;
    server.stall("/silent");
    // A redirect that leads from the server to a local file has to end as a network error without
    // data.
    server.on("/away", [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });

    const auto missing = finished(WebRequest::get(server.url("/missing")));
    EXPECT_TRUE(missing->isHttpError() && !missing->isNetworkError());
    EXPECT_THAT(missing->error(), HasSubstr("404"));

    // In turn: no answer before the timeout, a refused redirect, a local file that does not exist,
    // and no address at all.
    for (const std::string& url :
         {server.url("/silent"), server.url("/away"), std::string("file:///no/such"), std::string()}) {
        const auto request = WebRequest::get(url);
        request->setTimeout(0.2);
        EXPECT_TRUE(finished(request)->isNetworkError()) << url;
        EXPECT_EQ(request->data(), "");
    }

    const auto forged = WebRequest::get(server.url("/"));
    // A line break would end this header and begin another. `setHeader` takes the value, and the
    // error comes from `send`.
    forged->setHeader("A", "b\r\nHost: elsewhere");
    EXPECT_THAT(errorOf([&] { forged->send(); }), HasSubstr("line break"));
}

TEST(WebRequests, RefuseAnAnswerLongerThanTheyMayTake) {
    ScriptedServer server;
    server.reply("/told", "0123456789");
    // This route gives the same number of bytes without telling the length first, so the limit has
    // to be enforced while the bytes arrive.
    server.on("/untold", untold("0101010101", 2));

    const TempFolder files;
    const std::string local = files.write("told", "0123456789");

    for (const std::string& address : {server.url("/told"), server.url("/untold"), local, "file://" + local}) {
        // The answer has 10 bytes, so 10 tests that the limit itself is still allowed, and 4 that
        // more is refused.
        for (const std::uint64_t most : {4, 10}) {
            const auto request = WebRequest::get(address);
            request->setMostBytes(most);
            finished(request);
            const bool whole = most == 10;
            // An empty substring matches any text; for the whole answer it is the next check that
            // rules out an error.
            EXPECT_THAT(request->error(), HasSubstr(whole ? "" : "longer than the 4 bytes")) << address;
            EXPECT_EQ(request->isNetworkError(), !whole) << address << " " << most;
            EXPECT_LE(request->data().size(), most) << address;
        }
    }

    server.reply("/missing", "0123456789", 404);
    const auto missing = WebRequest::get(server.url("/missing"));
    missing->setMostBytes(4);
    EXPECT_EQ(finished(missing)->error(), "HTTP status 404");  // its page cut short, since nobody reads it whole
    EXPECT_EQ(missing->data(), "0123");
}

TEST(WebRequests, AppendWhatOutgrowsTheirMemoryAfterAFileOrInItsPlaceButNeverPastTheMost) {
    ScriptedServer server;
    server.reply("/told", "0123456789");
    server.reply("/missing", "0123456789", 404);
    server.on("/untold", untold("0101010101", 2));
    const TempFolder files;
    files.write("served/digits", "0123456789");
    server.serveFolder("/ranges", files / "served");

    // Each request goes on after the 4 bytes of a file, "old ". An answer that is not partial is the whole resource,
    // which takes their place.
    const struct {
        const char* route;
        // `inMemory` is how many bytes may stay in memory before the answer moves to the file. For
        // `most`, 0 means that no limit is set. `resumed` is the length the file already has for
        // this resource: a partial answer is measured against `most` alone, but a whole one may be
        // longer by `resumed`, so that 10 bytes pass with 6 and 4.
        std::uint64_t inMemory, most, resumed;
        bool tooLong;
        // An answer is either here or in the file, not split between them: 10 bytes stay here when
        // 10 may, and go to the file when only 4 may.
        const char* held;
        // An answer refused by its announced length leaves "old " alone. Where no length is told,
        // the bytes that came before the limit remain: with 7 allowed and pieces of 2, six are
        // written and the fourth piece is refused.
        const char* file;
        // The announced length of the answer, which for a part is that of the part, 6. Without one
        // it is 0, or 8 when the limit was passed at the eighth byte.
        std::uint64_t expected;
    } cases[] = {
        {"/told", 10, 0, 0, false, "0123456789", "", 10},
        {"/told", 4, 0, 0, false, "", "0123456789", 10},
        {"/untold", 3, 0, 0, false, "", "0101010101", 0},
        {"/missing", 4, 2, 0, false, "0123", "old ", 10},  // an error page is cut by the memory, not by the most
        {"/told", 4, 9, 0, true, "", "old ", 10},
        {"/told", 4, 6, 4, false, "", "0123456789", 10},
        {"/untold", 4, 7, 0, true, "", "010101", 8},
        {"/ranges/digits", 4, 6, 4, false, "", "old 456789", 6},
        {"/ranges/digits", 6, 6, 4, false, "456789", "old ", 6},
        {"/ranges/digits", 4, 5, 4, true, "", "old ", 6},
    };
    for (const auto& [route, inMemory, most, resumed, tooLong, held, file, expected] : cases) {
        // The file is written anew for each row, so no row sees what the one before appended.
        const std::string path = files.write("file", "old ");
        const auto request = WebRequest::get(server.url(route));
        if (std::string_view(route).starts_with("/ranges")) request->setHeader("Range", "bytes=4-");
        request->setAppendTo(path, inMemory, resumed);
        if (most != 0) request->setMostBytes(most);
        finished(request);
        const std::string trace = fmt::format("{} in {} of {} after {}", route, inMemory, most, resumed);
        EXPECT_EQ(request->isTooLong(), tooLong) << trace;
        EXPECT_EQ(request->isHttpError(), route == std::string_view("/missing")) << trace;
        EXPECT_EQ(request->data(), held) << trace;
        const std::string written = Files::read(path);
        EXPECT_EQ(written, file) << trace;
        // Only bytes of this request count: "old 456789" gives 6, a file whose old content was
        // replaced gives its full length, and an untouched one gives 0.
        EXPECT_EQ(request->appendedBytes(), written.size() - (written.starts_with("old ") ? 4 : 0)) << trace;
        EXPECT_EQ(request->expectedBytes(), expected) << trace;
    }

    const auto unwritable = WebRequest::get(server.url("/told"));
    // Only 4 of the 10 bytes may stay in memory, so the file has to be opened, and its folder does
    // not exist.
    unwritable->setAppendTo(files / "no/such/folder", 4);
    EXPECT_TRUE(finished(unwritable)->isWriteError());
    EXPECT_THAT(unwritable->error(), HasSubstr("cannot open " + files / "no/such/folder"));
}

TEST(WebRequests, AppendAPartOnlyWhereItsRangeSaysThatItBegins) {
    ScriptedServer server;
    const TempFolder files;
    // The part of "0123456789" after the 4 bytes that the file holds, and the range that each answer gives it.
    const struct {
        // The unit is compared without regard to case, and the total may be an asterisk. The start
        // has to be plain ASCII digits that give 4. The number with twenty digits is 2^64 + 4,
        // which would turn into 4 if it were allowed to overflow. An answer without the header is
        // accepted.
        const char* range;
        // Null where the part is to be accepted.
        const char* refusal;
    } cases[] = {
        {nullptr, nullptr},
        {"bytes 4-9/10", nullptr},
        {"Bytes 4-9/10", nullptr},
        {"BYTES 4-9/*", nullptr},
        {"bytes 0-5/10", "starts at byte 0, where 4 was asked for"},
        {"BYTES 0-5/10", "starts at byte 0"},
        {"bytes */10", "cannot be read"},
        {"bytes -4-9/10", "cannot be read"},
        {"bytes 4/10", "cannot be read"},
        {"bytes 4-9", "cannot be read"},
        {"bytes ", "cannot be read"},
        {"bytes4-9/10", "cannot be read"},
        {"items 4-9/10", "cannot be read"},
        {"bytes \xD9\xA4-9/10", "cannot be read"},  // an Arabic-Indic four
        {"bytes 18446744073709551620-9/10", "cannot be read"},
        {"bytes 4-10/10", nullptr},  // as some servers echo a range that names the length as its end
    };
    for (const auto& [range, refusal] : cases) {
        server.on("/part", [range](auto&, httplib::Response& response) {
            response.status = 206;
            if (range) response.set_header("Content-Range", range);
            response.set_content("456789", "application/octet-stream");
        });
        const std::string path = files.write("file", "old ");
        const auto request = WebRequest::get(server.url("/part"));
        // Only 2 of the 6 bytes may stay in memory, so an accepted part goes to the file, and a
        // refused one must leave the file as it was.
        request->setAppendTo(path, 2, 4);
        finished(request);
        const std::string trace = range ? range : "no range";
        EXPECT_THAT(request->error(), HasSubstr(refusal ? refusal : "")) << trace;
        EXPECT_EQ(request->isNetworkError(), refusal != nullptr) << trace;
        EXPECT_EQ(Files::read(path), refusal ? "old " : "old 456789") << trace;
    }
}

TEST(WebRequests, KeepWhatArrivedBeforeAnAbort) {
    ScriptedServer server;
    answerPartly(server, "/slow");
    const auto request = WebRequest::get(server.url("/slow"));
    request->send();
    // Aborting earlier could leave nothing to keep, so the test waits until the four bytes are in.
    ASSERT_TRUE(waitUntil([&] { return request->downloadedBytes() == 4; }));
    EXPECT_FLOAT_EQ(request->progress(), 0.4f);
    // The request is not taken to be done at once; the end is waited for like any other.
    request->abort();
    ASSERT_TRUE(waitUntil([&] { return request->isDone(); }));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->data(), "part");
}

TEST(WebRequests, ReadLocalFilesInOneFrame) {
    const TempFolder files;
    const std::string path = files.write("a b.txt", "local");
    for (const std::string& address : {path, "file://" + path, "file://" + files.path() + "/a%20b.txt"}) {
        const auto request = WebRequest::get(address);
        request->send();
        // Even a local file is not delivered inside `send`; the result comes with the next frame.
        EXPECT_FALSE(request->isDone());
        runFrames();
        EXPECT_EQ(request->text(), "local") << address;
    }
}

TEST(Transfers, ReplaceAFileOnlyWithAWholeAnswer) {
    ScriptedServer server;
    answerPartly(server, "/slow");
    server.reply("/good", "new");
    const TempFolder files;
    const std::string path = files.write("saved", "old");

    using enum Transfer::Outcome;
    // `saved` is written once, before the loop, so both failures have to leave "old" in place, and
    // the one success, which changes it, comes last.
    for (const auto& [route, outcome, saved] :
         {std::tuple{"/slow", TimedOut, "old"}, {"/missing", HttpError, "old"}, {"/good", Success, "new"}}) {
        // The download's own partial file has a name that no other file has, and goes with the download.
        files.write("saved.part", "a file of somebody's own");
        const auto transfer =
            Transfer::start({.url = server.url(route), .stallTimeout = outcome == TimedOut ? 0.2 : 0, .saveTo = path});
        ASSERT_TRUE(waitUntil([&] { return transfer->isDone(); }));
        EXPECT_EQ(transfer->outcome(), outcome);
        EXPECT_EQ(Files::read(path), saved);
        EXPECT_EQ(Files::read(path + ".part"), "a file of somebody's own");
        // The two files are `saved` and `saved.part`; a third would be a partial file left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.path()), {}), 2) << route;
    }
}

TEST(Transfers, LimitTheConnectionsToEachHostApart) {
    Transfer::setConnectionLimit(1);
    ScriptedServer busy;
    ScriptedServer other;
    busy.stall("/");
    other.reply("/", "free");

    const auto held = Transfer::start({.url = busy.url("/held")});
    // The first transfer has to hold the only connection before the second starts, or it would not
    // be clear which of them waits.
    ASSERT_TRUE(waitUntil([&] { return busy.requests().size() == 1; }));
    const auto queued = Transfer::start({.url = busy.url("/queued")});
    const auto elsewhere = Transfer::start({.url = other.url("/")});
    ASSERT_TRUE(waitUntil([&] { return elsewhere->isDone(); }, 5));
    EXPECT_EQ(elsewhere->body(), "free");
    // The transfer to the other host has ended by now, and the queued one has still not reached
    // its server.
    EXPECT_EQ(busy.requests().size(), 1u);

    // The abort frees the connection for the queued transfer. Its request then arrives but stays
    // open, since this server does not answer.
    held->abort();
    EXPECT_TRUE(waitUntil([&] { return busy.requests().size() == 2; }));
    EXPECT_FALSE(queued->isDone());
}

}  // namespace
