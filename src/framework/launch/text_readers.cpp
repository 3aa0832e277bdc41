/*
 * Reads texts for the launch through web requests, as routines that leave their result in `text`.
 * The local reader makes one request and turns a failure into a launch error. The web reader works
 * in passes over its addresses, and each attempt watches one request; a pass that ends without a
 * text opens a box and waits for its button. Setting `text` is what ends the work, while `error_`
 * carries the last attempt's reason to the box.
 */
#include "framework/launch/text_readers.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/net/web_request.h"
#include "framework/config/text_ids.h"
#include "framework/launch/project_manager.h"
#include "framework/util/log.h"
#include "resources/files/file_tool.h"
#include "resources/update/update_view.h"

namespace Tarvik::LaunchAssist {
namespace {

constexpr std::size_t kFewestAttempts = 3;
constexpr double kStallSeconds = 5;  // and as much again each time the addresses are gone through

void showProgress(float fraction) {
    if (UpdateView::Instance) UpdateView::Instance->UpdateProgress(fraction);
}

}  // namespace

Routine ReadFileText::Do(std::string path) {
    if (path.starts_with('\\') || path.starts_with('/')) path = "file://" + replaced(path, "\\", "/");
    const auto request = WebRequest::get(path);
    request->send();
    co_yield request;

    if (request->failed()) {
        const std::string error = request->error();
        Startup::OnLuanchError(formatText(Startup::GetLanguageString(TextId::kReadFileFailed), path, error),
                               {"ErrorType", "ReadFileText", "File", path, "Error", error});
    }
    text = FileTool::GetUTF8String(request->data());
}

Routine ReadWebFileText::Do(std::string url, std::string dataUrl, bool isProgress) {
    return Do(std::vector{std::move(url)}, std::move(dataUrl), isProgress);
}

Routine ReadWebFileText::Do(std::vector<std::string> urlList, std::string dataUrl, bool isProgress) {
    // Also keeps `pass` from dividing by a list size of zero.
    if (urlList.empty()) throw Error("there is no server to fetch \"{}\" from", dataUrl);
    while (!isDone()) {
        co_yield pass(urlList, dataUrl, isProgress);
        if (isDone()) break;
        askToRetry(dataUrl);
        // The box's button sets the flag and `pass` clears it first thing, so one press buys one
        // more pass.
        co_yield Until([this] { return *retry_; });
    }
}

// Arguments are taken by value so that the routine's own frame holds them while it is suspended.
Routine ReadWebFileText::pass(std::vector<std::string> urlList, std::string dataUrl, bool isProgress) {
    *retry_ = false;
    highestProgress_ = 0;
    if (isProgress) showProgress(0);
    co_yield ProjectManager::Instance->CheckNetWork_routine();

    // Two addresses get three attempts, first, second, first, with stall limits of 5, 5 and 10
    // seconds. Five addresses get one attempt each.
    const std::size_t attempts = std::max(kFewestAttempts, urlList.size());
    for (std::size_t i = 0; i < attempts && !isDone(); ++i) {
        const auto round = static_cast<double>(i / urlList.size() + 1);
        co_yield attempt(urlList[i % urlList.size()] + dataUrl, kStallSeconds * round, isProgress);
    }
}

Routine ReadWebFileText::attempt(std::string address, double stallSeconds, bool isProgress) {
    const auto request = isPost ? WebRequest::postForm(address, {}) : WebRequest::get(address);
    request->send();
    Util::ZQV_Log("ReadWebFileText:" + address);

    std::uint64_t received = 0;
    // The limit measures silence, not total time: each change in the byte count restarts it, so a
    // slow download that keeps moving is not given up.
    double lastChange = Time::now();
    while (!request->isDone()) {
        if (request->downloadedBytes() != received) {
            received = request->downloadedBytes();
            lastChange = Time::now();
            // A new attempt starts again from nothing; the maximum keeps the bar from falling back
            // within a pass.
            highestProgress_ = std::max(highestProgress_, request->progress());
            if (isProgress) showProgress(highestProgress_);
        } else if (Time::now() - lastChange > stallSeconds) {
            Util::ZQV_Log(std::to_string(received));
            error_ = Startup::GetLanguageString(TextId::kTimedOut);
            co_return;
        }
        co_yield NextFrame{};
    }

    if (request->failed())
        error_ = request->error();
    else
        text = FileTool::GetUTF8String(request->data());
}

void ReadWebFileText::askToRetry(const std::string& dataUrl) {
    Util::LogError("ReadWebText: " + dataUrl + error_);
    ProjectManager::Instance->ShowPopBox(
        {.title = Startup::GetLanguageString(TextId::kErrorTitle),
         .content = formatText(Startup::GetLanguageString(TextId::kWebReadFailed), dataUrl, error_),
         .rightCallBack = [retry = retry_] { *retry = true; },
         .right_text = Startup::GetLanguageString(TextId::kRetry)});
}

}  // namespace Tarvik::LaunchAssist
