#include "services/network/web_manager.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/scripted_server.h"

namespace {

using namespace Tarvik;
using namespace Testing;
using MaybeText = WebManager::MaybeText;

struct WebManagerThreads : testing::Test {
    void hear(std::string text) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        heard = std::move(text);
    }
    std::string await() {
        waitUntil([&] { return heard.has_value(); });
        return std::exchange(heard, std::nullopt).value_or("nothing");
    }
    std::string run(Routine routine) {
        SceneObject::create("Host").addComponent<WebManager>().startRoutine(std::move(routine));
        return await();
    }

    WebManager::OnText onText = [this](const std::string& text) { hear("text " + text); };
    WebManager::OnError onError = [this](int code, const std::string&) { hear("error " + std::to_string(code)); };
    std::thread::id mainThread = std::this_thread::get_id();
    MaybeText heard;
    std::atomic<int> attempts = 0;
    ScriptedServer server;
};

TEST_F(WebManagerThreads, ATextDownloadTriesTenTimes) {
    server.on("/third", [&](const httplib::Request&, httplib::Response& response) {
        response.status = ++attempts < 3 ? 500 : 200;
        response.set_content("lucky", "text/plain");
    });
    const struct {
        std::string url;
        bool canFail;
        const char* outcome;
    } cases[] = {
        {server.url("/third"), false, "text lucky"}, {server.url("/never"), false, "error 404"},
        {server.url("/maybe"), true, "text "},       {"", false, "error 1"},
        {"gopher://127.0.0.1", false, "error 2"},
    };
    for (const auto& [url, canFail, outcome] : cases) {
        WebManager::DownLoadGet(url, onText, onError, canFail);
        EXPECT_EQ(await(), outcome) << url;
    }
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(server.requests("/never").size(), 10u);
}

TEST_F(WebManagerThreads, SingleRequestsAnswerWithTextJsonOrTheKindOfFailure) {
    const auto asText = [&](const MaybeText& error, const MaybeText& text) { hear(error ? *error : *text); };
    const auto asJson = [&](const MaybeText& error, const nlohmann::json* json) {
        hear(error ? *error : json->at("a").dump());
    };
    server.reply("/json", R"({"a": 1})");
    const std::string nobody = ScriptedServer().url();

    EXPECT_EQ(run(WebManager::HttpGet(server.url("/json"), asText)), R"({"a": 1})");
    EXPECT_EQ(run(WebManager::HttpPost(server.url("/json"), {{"z", "1"}, {"a", "&"}}, asJson)), "1");
    EXPECT_EQ(server.requests().back().body, "z=1&a=%26");
    EXPECT_EQ(run(WebManager::HttpPost(server.url("/none"), {}, asText)), "HttpError");
    EXPECT_EQ(run(WebManager::HttpGet(server.url("/none"), asJson)), "HttpError");
    EXPECT_EQ(run(WebManager::HttpGet(nobody, asText)), "NetworkEror");
    EXPECT_EQ(run(WebManager::HttpGet(nobody, asJson)), "NetworkError");
    EXPECT_EQ(run(WebManager::Download(server.url("/json"), {}, onText, onError, true)), R"(text {"a": 1})");
    EXPECT_EQ(run(WebManager::Download(server.url("/none"), {}, onText, onError, false)), "error 1");

    server.reply("/list", "[1]");
    const Subscription errors = Log::lineWritten().subscribe([&](const LogLine& line) { hear(line.text); });
    EXPECT_THAT(run(WebManager::HttpGet(server.url("/list"), asJson)), testing::HasSubstr("no JSON object"));
}

}  // namespace
