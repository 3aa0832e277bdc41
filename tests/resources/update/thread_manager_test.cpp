#include "resources/update/thread_manager.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <iterator>
#include <regex>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/files.h"
#include "engine/scene/scene_object.h"
#include "resources/update/bindings.h"
#include "resources/update/web_download.h"
#include "support/file_size_limit.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/scripted_server.h"
#include "support/temp_folder.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class DownloadThread : public testing::Test {
protected:
    DownloadThread() { server.reply("/file", "twelve bytes"); }

    static ThreadManager& addManager() { return SceneObject::create("Worker").addComponent<ThreadManager>(); }

    /// The notices go to `notices`, as "name:bytes" and "name:done" or "name:error".
    ThreadEvent download(const std::string& path, const std::string& name) {
        const auto note = [this, name](const NotiData& data) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread_);
            EXPECT_EQ(std::any_cast<std::string>(data.evParam.at(0)), folder / name);
            const std::any& detail = data.evParam.at(1);
            notices.push_back(name + ":" +
                              (data.evName == "UpdateProgress"
                                   ? std::to_string(std::any_cast<std::int64_t>(detail))
                                   : std::any_cast<DownloadCompletion>(detail).Error.value_or("done")));
        };
        return {"UpdateDownload", {server.url(path), folder / name, ""}, note};
    }

    bool hears(const std::string& notice) {
        return waitUntil([&] { return std::ranges::count(notices, notice) > 0; });
    }
    bool hearsLike(const std::string& pattern) {
        const std::regex notice(pattern);
        return waitUntil(
            [&] { return std::ranges::any_of(notices, [&](auto& heard) { return regex_match(heard, notice); }); });
    }

    TempFolder folder;
    ScriptedServer server;
    std::vector<std::string> notices;

private:
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(DownloadThread, EachDownloadReportsToItsOwnCallback) {
    server.reply("/missing", "", 404);
    ThreadManager& manager = addManager();
    manager.AddEvent(download("/file", "a"));
    ASSERT_TRUE(hears("a:done"));
    manager.AddEvent(download("/missing", "b"));  // on the same client
    ASSERT_TRUE(hears("b:HTTP status 404"));

    EXPECT_THAT(notices, ElementsAre("a:12", "a:done", "b:HTTP status 404"));
    EXPECT_EQ(Files::read(folder / "a"), "twelve bytes");
    EXPECT_FALSE(Files::isFile(folder / "b"));
}

TEST_F(DownloadThread, FaultyEventsAndCallbacksDoNotStopTheRest) {
    const LogCapture log;
    ThreadManager& manager = addManager();
    manager.PushWebClient(nullptr);
    manager.AddEvent_CallBack(nullptr, {});
    manager.AddEvent({"Other", {server.url("/file"), folder / "other", ""}});
    manager.AddEvent({"UpdateDownload", {server.url("/file"), folder / "short"}});
    manager.AddEvent({"UpdateDownload", {"ftp://127.0.0.1/file", folder / "ftp", ""}});
    manager.AddEvent(download("/file", "a"));
    ASSERT_TRUE(hears("a:done"));

    manager.AddEvent_CallBack([](const NotiData&) { throw Error("faulty callback"); }, {});
    manager.AddEvent_CallBack([this](const NotiData& data) { notices.push_back(data.evName); }, {"later"});
    ASSERT_TRUE(hears("later"));
    EXPECT_THAT(log.errors, ElementsAre("加入池的webclient对象为空", HasSubstr("3 parameters, not 2"),
                                        HasSubstr("not an HTTP address"), HasSubstr("faulty callback")));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(DownloadThread, ADownloadOutlivesItsManagerAndTheNextOneDeliversItsNotices) {
    std::promise<void> release;
    server.on("/slow", [released = release.get_future().share()](auto&, httplib::Response& response) {
        response.set_content_provider(2, "text/plain", [released](std::size_t offset, auto, httplib::DataSink& sink) {
            if (offset > 0) released.wait_for(std::chrono::seconds(30));
            return sink.write("x", 1);
        });
    });
    ThreadManager& first = addManager();
    first.AddEvent(download("/slow", "a"));
    ASSERT_TRUE(hears("a:1"));

    first.destroyNow();
    first.AddEvent(download("/file", "b"));  // its memory lasts until the frame ends
    runFrames(2);
    release.set_value();
    ASSERT_TRUE(waitUntil([this] { return Files::isFile(folder / "a"); }));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_THAT(notices, ElementsAre("a:1"));

    addManager();
    EXPECT_TRUE(hears("a:done") && hears("b:done"));
}

TEST_F(DownloadThread, AFileTakesNoMoreThanItsAnswerStatesAndAFullDiskLeavesNoPart) {
    server.on("/overlong", [](auto&, httplib::Response& response) {
        response.set_content_provider(4, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            return sink.write("four and more", 13);
        });
    });
    const std::string large(3'000'000, 'x');
    server.reply("/large", large);
    server.on("/untold", untold(large));
    ThreadManager& manager = addManager();
    {
        const FileSizeLimit fullDisk(1'000'000);
        for (const std::string route : {"/large", "/untold"}) {
            const std::string name = route.substr(1);
            manager.AddEvent(download(route, name));
            // The partial file has a name of its own beside the one downloaded.
            ASSERT_TRUE(hearsLike(name + ":cannot write " + folder / name + R"(\.[0-9]+-[0-9]+\.part: File too large)"))
                << testing::PrintToString(notices);
            EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << route;
        }
    }
    // Its excess spoils the connection, so it comes last.
    manager.AddEvent(download("/overlong", "told"));
    ASSERT_TRUE(hears("told:done"));
    EXPECT_EQ(Files::read(folder / "told"), "four");
}

TEST_F(DownloadThread, OnlyAWholeAnswerOfStatus200ReplacesTheFile) {
    const auto answer = [](int status, std::string body, std::string range = {}) {
        return [=](auto&, httplib::Response& response) {
            response.status = status;
            if (!range.empty()) response.set_header("Content-Range", range);
            response.set_content(body, "application/octet-stream");
        };
    };
    server.on("/part", answer(206, "01234", "bytes 0-4/10"));
    server.on("/none", answer(204, ""));
    server.on("/unchanged", answer(304, ""));
    server.on("/choices", answer(300, "<p>Pick a mirror</p>"));
    server.on("/endless", [](auto&, httplib::Response& response) {
        response.status = 404;
        response.set_chunked_content_provider("text/html", [](std::size_t, httplib::DataSink& sink) {
            const std::string block(1 << 16, '-');
            return sink.write(block.data(), block.size());
        });
    });
    server.on("/cut", [](auto&, httplib::Response& response) {
        response.set_content_provider(10, "text/plain", [](auto, auto, httplib::DataSink& sink) {
            sink.write("part", 4);
            return false;
        });
    });
    const struct {
        const char* route;
        const char* error;
    } cases[] = {
        {"/part", "HTTP status 206"},
        {"/none", "HTTP status 204"},
        {"/unchanged", "HTTP status 304"},
        {"/choices", "HTTP status 300"},
        {"/endless", "HTTP status 404"},
        {"/cut", "6 bytes remaining"},
        {"/file", nullptr},
    };
    WebDownload client;
    const std::string path = folder / "f.bin";
    const FileSizeLimit noErrorPageFitsOnTheDisk(1'000'000);  // an endless one is cut in memory
    folder.write("f.bin.part", "a script's own");
    for (const auto& [route, error] : cases) {
        folder.write("f.bin", "old");
        const auto ended = std::make_shared<std::promise<DownloadCompletion>>();
        const auto progressed = std::make_shared<std::atomic<int>>(0);
        client.DownloadFileAsync(
            server.url(route), path, [progressed](std::int64_t) { ++*progressed; },
            [ended](const auto& how) { ended->set_value(how); });
        auto completion = ended->get_future();
        ASSERT_EQ(completion.wait_for(std::chrono::seconds(30)), std::future_status::ready) << route;
        const DownloadCompletion how = completion.get();
        if (error)
            EXPECT_THAT(how.Error.value_or("none"), HasSubstr(error)) << route;
        else
            EXPECT_EQ(how.Error, std::nullopt) << route;
        EXPECT_EQ(Files::read(path), error ? "old" : "twelve bytes") << route;
        // An error page brings nothing for the file, whose download makes no progress with it.
        EXPECT_TRUE(!error || route == std::string_view("/cut") || *progressed == 0) << route << " made progress";
        EXPECT_EQ(Files::read(path + ".part"), "a script's own") << route;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << route;
    }
}

TEST_F(DownloadThread, AClientTimesOutOrIsCancelledByGoingBackToThePool) {
    server.stall("/silent");
    const auto client = std::make_shared<WebDownload>(50);
    const auto start = [&] {
        const auto ended = std::make_shared<std::promise<DownloadCompletion>>();
        client->DownloadDataAsync(server.url("/silent"), [ended](const auto& how) { ended->set_value(how); });
        return ended->get_future();
    };
    EXPECT_EQ(start().get().Error, "Request timed out");

    client->setTimeout(60'000);
    auto running = start();
    EXPECT_THAT(errorOf(start), HasSubstr("busy"));
    addManager().PushWebClient(client);
    EXPECT_TRUE(running.get().Cancelled);
}

TEST_F(DownloadThread, ServesScriptsAndSurvivesTheirInterpreter) {
    server.stall("/silent");
    auto lua = std::make_unique<Script>();
    bindUpdate(*lua);
    ASSERT_EQ(lua->errorOf(fmt::format(R"(
        heard = {{}}
        local function note(data)
            local detail = data.evParam[2]
            heard[#heard + 1] = data.evName .. " " .. (type(detail) == "number" and detail or tostring(detail.Cancelled))
        end
        local manager = Engine.SceneObject.create("Worker"):addComponent("ThreadManager")
        manager:AddEvent_CallBack(note, NotiData("Own", {{true, 7}}))
        for _, name in ipairs{{"silent", "file"}} do
            local event = ThreadEvent()
            event.Key, event.callBackFunc = NotiConst.UPDATE_DOWNLOAD, note
            event.evParams = {{"{}" .. name, "{}" .. name, 0}}
            manager:AddEvent(event)
        end)",
                                       server.url("/"), folder / "")),
              "");
    ASSERT_TRUE(waitUntil([&] { return lua->eval("#heard") == "3"; }));
    EXPECT_EQ(lua->eval("unpack(heard)"), "Own 7, UpdateProgress 12, UpdateDownload false");
    lua.reset();
    runFrames(2);
}

}  // namespace
}  // namespace Tarvik
