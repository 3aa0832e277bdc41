/// A web client with time-outs, for work that hears of its download through handlers instead of polling it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/net/transfer.h"
#include "framework/prelude.h"

namespace Tarvik {

/// How a download ended. It succeeded when there is no `Error`; a cancelled one has an error too.
struct DownloadCompletion {
    bool Cancelled = false;
    std::optional<std::string> Error;
    std::string Result;  // the bytes of a successful `DownloadDataAsync`
};

/// Runs one download at a time, and may be used from any thread. A download goes on when its client is dropped.
class WebDownload {
public:
    static constexpr std::int32_t kDefaultTimeout = 5000;    // milliseconds
    static constexpr std::int32_t kReadWriteTimeout = 5000;  // how long a begun answer may pause

    /// Both run on the network thread, and belong to one download. `Completed` may start the client's next one.
    using Completed = std::function<void(const DownloadCompletion&)>;
    using Progressed = std::function<void(std::int64_t bytesReceived)>;

    WebDownload() = default;
    explicit WebDownload(std::int32_t timeout) : _timeout(timeout) {}

    /// Milliseconds until an answer must have begun.
    std::int32_t Timeout() const { return _timeout; }
    void setTimeout(std::int32_t timeout) { _timeout = timeout; }

    /// The request for an address, with the client's time-outs. Throws unless the address is http or https.
    TransferOptions GetWebRequest(const std::string& address) const;

    // Both throw, and then call no handler, for an address that is refused or while the client is busy.
    void DownloadDataAsync(const std::string& address, Completed completed);
    /// Only a complete answer of status 200 replaces the file. Any other fails as "HTTP status N", its page held in
    /// memory as far as `Transfer::kMostBytesInMemory`, and none of it written.
    void DownloadFileAsync(const std::string& address, const std::string& file, Progressed progressed,
                           Completed completed);

    /// The running download, if any, completes as cancelled shortly afterwards; the client is free at once.
    void CancelAsync();

private:
    void start(TransferOptions request, Completed completed);

    std::atomic<std::int32_t> _timeout = kDefaultTimeout;
    std::mutex mutex_;  // guards `transfer_`
    std::shared_ptr<Transfer> transfer_;
};

}  // namespace Tarvik
