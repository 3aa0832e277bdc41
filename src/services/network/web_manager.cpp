/*
 * Fetches text and JSON over the web in coroutines that wait without blocking the main thread.
 * `DownLoadGet` starts its routine on a component that it creates at first use, and tries again
 * after failures; the other requests return a routine for the caller to run and make a single
 * attempt. `HttpGet` and `HttpPost` share `exchange`, which sends, waits and lets the type of the
 * response choose the matching `DoWebFallback`.
 */
#include "services/network/web_manager.h"

#include <future>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/net/web_request.h"
#include "engine/scene/scene_object.h"
#include "framework/util/log.h"
#include "resources/update/web_download.h"

namespace Tarvik {
namespace {

// These numbers reach the caller through `errorCallBack`, so changing one changes what callers
// have to compare with.
enum class Failure : std::int32_t { MissingArgument = 1, NotSupported = 2, Other = 3, Web = 404 };

constexpr std::int32_t kRequestFailed = 1;

/// One attempt of a text download.
class Attempt final : public Operation {
public:
    Attempt(WebDownload& client, const std::string& url) {
        // A promise cannot be copied, so the callback holds it through a shared pointer, which
        // also keeps it alive should the callback outlast the attempt.
        const auto promise = std::make_shared<std::promise<DownloadCompletion>>();
        completion_ = promise->get_future();
        try {
            client.DownloadDataAsync(url, [promise](const DownloadCompletion& ended) { promise->set_value(ended); });
        } catch (const std::exception& refusal) {
            failure_ = reasonOfRefusal(url);
            // A refused start will not complete the promise by itself. Without this the attempt
            // would never be done, and the routine would wait for ever.
            promise->set_value({.Error = refusal.what()});
        }
    }

    bool isDone() const override { return completion_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    const DownloadCompletion& completion() const { return completion_.get(); }
    /// What kind of failure it is, should there be one.
    Failure failure() const { return failure_; }

private:
    // An empty URL gives 1, one without "://" gives 404, one with another scheme such as ftp gives
    // 2, and a refused http one gives 3.
    static Failure reasonOfRefusal(const std::string& url) {
        if (url.empty()) return Failure::MissingArgument;
        if (!containsText(url, "://")) return Failure::Web;
        return lowerCased(url).starts_with("http") ? Failure::Other : Failure::NotSupported;
    }

    std::shared_future<DownloadCompletion> completion_;
    Failure failure_ = Failure::Web;
};

std::string describe(Failure failure, const std::string& url, const std::string& error) {
    switch (failure) {
        case Failure::MissingArgument: return " GetWebUrlFileData 参数为 null:  " + url + error;
        case Failure::NotSupported: return " GetWebUrlFileData NotSupportedException: " + url + error;
        case Failure::Web:
            return " GetWebUrlFileData 通过组合构成的 URI BaseAddress 和 address 无效。- 或 -下载数据时出错。" + url +
                   error;
        default: return "GetWebUrlFileData: " + error;
    }
}

// The parameters are taken by value because the coroutine lives on after the call that created it.
template <class Response>
Routine exchange(std::shared_ptr<WebRequest> request, Response response) {
    request->send();
    co_yield request;
    WebManager::DoWebFallback(*request, response);
}

}  // namespace

void WebManager::OnCreate() {
    // The routines of `DownLoadGet` run on this component, so its object has to outlast a change
    // of scene.
    sceneObject().keepAcrossScenes();
}

void WebManager::DownLoadGet(std::string url, OnText callback, OnError errorCallBack, bool isCanFail) {
    if (!_instant) _instant = SceneObject::create("[ WebManager ]").addComponent<WebManager>();
    _instant->startRoutine(WebDownLoad(std::move(url), std::move(callback), std::move(errorCallBack), isCanFail));
}

Routine WebManager::WebDownLoad(std::string url, OnText callback, OnError errorCallBack, bool isCanFail) {
    WebDownload client(TimeOut);
    Util::Log(url);

    std::shared_ptr<Attempt> attempt;
    std::int32_t requestCount = 0;
    do {
        // Ends whatever the previous attempt left running before the same client is used again.
        client.CancelAsync();
        attempt = std::make_shared<Attempt>(client, url);
        co_yield NextFrame{};  // even a refusal is reported only after the caller has gone on
        co_yield attempt;
    } while (attempt->completion().Error && ++requestCount < TimeOutCount);

    const DownloadCompletion& completion = attempt->completion();
    // With `isCanFail` a final failure skips this branch: `errorCallBack` is not called, and
    // `callback` gets the result as it stands.
    if (completion.Error && !isCanFail) {
        Util::LogError(describe(attempt->failure(), url, *completion.Error));
        if (errorCallBack) errorCallBack(static_cast<std::int32_t>(attempt->failure()), *completion.Error);
        co_return;
    }
    if (callback) callback(completion.Result);
    Util::Log("下载成功");
}

Routine WebManager::Download(std::string url, WebFields param, OnText callback, OnError errorCallBack, bool isGET) {
    // `param` is used only for a POST; a GET ignores it.
    const auto request = isGET ? WebRequest::get(url) : WebRequest::postForm(url, param);
    request->send();
    co_yield request;

    if (request->failed()) {
        if (errorCallBack) errorCallBack(kRequestFailed, request->error());
        Util::LogError(request->error());
    } else if (callback) {
        callback(std::string(request->text()));
    }
}

Routine WebManager::HttpGet(std::string url, OnWebResponseWithText response) {
    return exchange(WebRequest::get(std::move(url)), std::move(response));
}
Routine WebManager::HttpGet(std::string url, OnWebResponseWithJson response) {
    return exchange(WebRequest::get(std::move(url)), std::move(response));
}
Routine WebManager::HttpPost(std::string url, WebFields request, OnWebResponseWithText response) {
    return exchange(WebRequest::postForm(std::move(url), request), std::move(response));
}
Routine WebManager::HttpPost(std::string url, WebFields request, OnWebResponseWithJson response) {
    return exchange(WebRequest::postForm(std::move(url), request), std::move(response));
}

// The response gets either an error and no text, or no error and the text. Without a response the
// outcome is dropped.
void WebManager::DoWebFallback(const WebRequest& request, const OnWebResponseWithText& response) {
    if (!response) return;
    if (request.isNetworkError()) return response("NetworkEror", std::nullopt);  // callers compare this spelling
    if (request.isHttpError()) return response("HttpError", std::nullopt);
    response(std::nullopt, std::string(request.text()));
}

void WebManager::DoWebFallback(const WebRequest& request, const OnWebResponseWithJson& response) {
    if (!response) return;
    if (request.isNetworkError()) return response("NetworkError", nullptr);
    if (request.isHttpError()) return response("HttpError", nullptr);

    // With exceptions turned off, malformed text yields a discarded value, which the check below
    // rejects together with arrays and plain values.
    const auto json = nlohmann::json::parse(request.text(), nullptr, false);
    if (!json.is_object()) throw Error("the answer of {} is no JSON object", request.url());
    // The pointer is to a local, so the response must copy what it wants to keep after it returns.
    response(std::nullopt, &json);
}

}  // namespace Tarvik
