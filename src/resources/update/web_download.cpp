/*
 * Turns an address and a pair of handlers into a Transfer and reports its end as a
 * DownloadCompletion. Both download methods build their request through GetWebRequest and hand it
 * to start, which holds the one running transfer under the mutex that CancelAsync also takes.
 */
#include "resources/update/web_download.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace Tarvik {
namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

DownloadCompletion completionOf(const Transfer& transfer) {
    if (transfer.outcome() == Transfer::Outcome::Success) return {.Result = transfer.body()};
    return {.Cancelled = transfer.outcome() == Transfer::Outcome::Aborted, .Error = transfer.error()};
}

}  // namespace

TransferOptions WebDownload::GetWebRequest(const std::string& address) const {
    const std::string lower = lowerCased(address);
    if (!lower.starts_with("http://") && !lower.starts_with("https://"))
        throw Error("'{}' is not an HTTP address", address);
    // The request takes seconds, so 5000 becomes 5.0. A later setTimeout does not reach a request
    // already built.
    return {.url = address,
            .answerTimeout = _timeout / kMillisecondsPerSecond,
            .stallTimeout = kReadWriteTimeout / kMillisecondsPerSecond};
}

void WebDownload::DownloadDataAsync(const std::string& address, Completed completed) {
    start(GetWebRequest(address), std::move(completed));
}

void WebDownload::DownloadFileAsync(const std::string& address, const std::string& file, Progressed progressed,
                                    Completed completed) {
    if (file.empty()) throw Error("the download of {} names no file", address);
    TransferOptions request = GetWebRequest(address);
    request.saveTo = file;
    request.onProgress = [progressed = std::move(progressed)](const Transfer& transfer) {
        if (progressed) progressed(static_cast<std::int64_t>(transfer.receivedBytes()));
    };
    start(std::move(request), std::move(completed));
}

void WebDownload::start(TransferOptions request, Completed completed) {
    // The handler holds the callback but not the client, so it can still run after the client is
    // gone.
    request.onFinished = [completed = std::move(completed)](const Transfer& transfer) {
        if (completed) completed(completionOf(transfer));
    };
    // One lock covers the busy check and the start, so two threads cannot both find the client
    // free.
    const std::scoped_lock lock(mutex_);
    if (transfer_ && !transfer_->isDone()) throw Error("cannot download {}: the web client is busy", request.url);
    transfer_ = Transfer::start(std::move(request));
}

void WebDownload::CancelAsync() {
    const std::scoped_lock lock(mutex_);
    if (const auto running = std::exchange(transfer_, nullptr)) running->abort();
}

}  // namespace Tarvik
