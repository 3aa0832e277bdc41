#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/background_job.h"
#include "engine/net/transfer.h"
#include "engine/scene/operation.h"

namespace Engine {

/// A request that the main thread polls or yields:
///
///     const auto request = WebRequest::get(url);
///     request->send();
///     co_yield request;
///
/// The address is http, https, "file://" or an absolute path. Dropping a running request aborts it.
class WebRequest final : public Operation {
public:
    static std::shared_ptr<WebRequest> get(std::string url);
    static std::shared_ptr<WebRequest> post(std::string url, std::string body = {});
    static std::shared_ptr<WebRequest> postForm(std::string url, const WebFields& fields);

    explicit WebRequest(TransferOptions options);
    ~WebRequest() override;

    const std::string& url() const { return options_.url; }

    // Before sending.

    /// Replaces an earlier header of that name. A body is a form unless "Content-Type" says otherwise.
    void setHeader(std::string name, std::string value);
    /// The request fails when the server is silent for this many wall-clock seconds. By default it waits for ever.
    void setTimeout(double seconds);
    /// The request fails, keeping what came, when the answer is or claims to be longer; a local file that is longer
    /// is not read at all. By default that is `Transfer::kMostBytesInMemory`. An error page is cut there instead.
    void setMostBytes(std::uint64_t bytes);
    /// Past `mostInMemory` bytes, a successful answer goes to the file as it comes, none of it kept in `data()`; the
    /// most bytes then default to no limit, and an error page is cut at `mostInMemory`. A partial answer (206) goes on
    /// after the `resumedBytes` that the file holds; a whole one empties the file as it begins, and may be that many
    /// bytes longer than the most.
    void setAppendTo(std::string file, std::uint64_t mostInMemory, std::uint64_t resumedBytes = 0);

    void send();
    /// Sends a request whose outcome nobody will read; it goes on after this object is gone.
    void sendDetached();

    /// The request is done shortly afterwards, with a network error and the bytes that had arrived.
    void abort();

    bool isDone() const override;
    float progress() const override;
    std::uint64_t downloadedBytes() const;
    /// The status as soon as the answer's body begins to arrive, which `status` leaves until the end; 0 before.
    std::int32_t answerStatus() const;

    // Until it is done, these are false, 0 or empty.

    /// The answer was missing or cut short, or a local file could not be read.
    bool isNetworkError() const { return failed() && !isHttpError(); }
    /// The answer has a status of 400 or more, whether or not it arrived whole, or one that brings nothing for the
    /// file that it was to fill.
    bool isHttpError() const;
    bool failed() const { return !error().empty(); }
    /// The answer was, or stated that it would be, longer than the most bytes; `expectedBytes` says how long at least.
    bool isTooLong() const { return outcome() == Transfer::Outcome::TooLong; }
    /// The file that the answer was to be appended to could not take it.
    bool isWriteError() const { return outcome() == Transfer::Outcome::CannotWrite; }
    std::uint64_t expectedBytes() const { return transfer_ ? transfer_->expectedBytes() : 0; }
    /// Of the downloaded bytes, those that went to the file of `setAppendTo`.
    std::uint64_t appendedBytes() const { return transfer_ ? transfer_->appendedBytes() : 0; }
    const std::string& error() const;
    std::int32_t status() const;
    std::optional<std::string> responseHeader(std::string_view name) const;

    /// What arrived, also when the request failed.
    const std::string& data() const;
    /// The same without a leading byte-order mark.
    std::string_view text() const;

private:
    struct LocalResult {
        std::string data;
        std::string error;
    };

    void requireUnsent() const;
    const Transfer* finishedTransfer() const;
    Transfer::Outcome outcome() const;
    const LocalResult& localResult() const;

    TransferOptions options_;
    std::shared_ptr<Transfer> transfer_;
    mutable std::optional<BackgroundJob<LocalResult>> localRead_;
    mutable LocalResult local_;
};

}  // namespace Engine
