/*
 * Collects the options of a request, sends it once, and answers questions about its result from
 * one of two sources. `send` either starts a `Transfer` or, for a local address, a background
 * read, so at most one of `transfer_` and `localRead_` is set; from then on the setters throw. The
 * getters ask the transfer first and fall back on the local result, which is empty until the read
 * is done. Failure is told by a non-empty error text, on which `failed`, `progress` and `status`
 * build.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/net/url.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

// Nobody will abort a detached request, so it must give up by itself.
constexpr double kDetachedTimeout = 30.0;

}  // namespace

std::shared_ptr<WebRequest> WebRequest::get(std::string url) {
    return std::make_shared<WebRequest>(TransferOptions{.url = std::move(url)});
}

std::shared_ptr<WebRequest> WebRequest::post(std::string url, std::string body) {
    return std::make_shared<WebRequest>(TransferOptions{.url = std::move(url), .post = std::move(body)});
}

std::shared_ptr<WebRequest> WebRequest::postForm(std::string url, const WebFields& fields) {
    return post(std::move(url), encodeForm(fields));
}

WebRequest::WebRequest(TransferOptions options) : options_(std::move(options)) {}

WebRequest::~WebRequest() {
    // The network thread carries a transfer on without this object, so a request that is simply
    // dropped has to be stopped here.
    if (transfer_ && !options_.detached) transfer_->abort();
}

void WebRequest::requireUnsent() const {
    if (transfer_ || localRead_) throw Error("the request for {} has already been sent", url());
}

void WebRequest::setHeader(std::string name, std::string value) {
    requireUnsent();
    // Names are compared without regard to case, so "content-type" replaces "Content-Type" instead
    // of being sent beside it.
    std::erase_if(options_.headers, [&](const auto& header) { return equalsIgnoringCase(header.first, name); });
    options_.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::setTimeout(double seconds) {
    requireUnsent();
    // The limit is on silence, not on the whole exchange: with 10 seconds, an answer may begin
    // after 9 and then take minutes, as long as no pause reaches 10.
    options_.answerTimeout = options_.stallTimeout = seconds;
}

void WebRequest::setMostBytes(std::uint64_t bytes) {
    requireUnsent();
    options_.mostBytes = bytes;
}

void WebRequest::setAppendTo(std::string file, std::uint64_t mostInMemory, std::uint64_t resumedBytes) {
    requireUnsent();
    options_.appendTo = std::move(file);
    options_.mostInMemory = mostInMemory;
    options_.resumedBytes = resumedBytes;
}

void WebRequest::send() {
    requireUnsent();
    const auto path = localPathOf(url());
    if (!path) {
        // The options are copied, since `url()` and the destructor still need them. If `start`
        // throws, `transfer_` stays empty and the request counts as unsent.
        transfer_ = Transfer::start(options_);
        return;
    }
    // A local file is held in memory as an answer is, and so has the same bound.
    const std::uint64_t mostBytes = options_.mostBytes != 0 ? options_.mostBytes : Transfer::kMostBytesInMemory;
    // The job captures copies and uses nothing of this request. An `Error` becomes the result's
    // text, and so shows up in `error()` like that of a transfer.
    localRead_.emplace(Application::host().fast, [path, mostBytes]() -> LocalResult {
        try {
            return {.data = Files::read(*path, mostBytes)};
        } catch (const Error& error) {
            return {.error = error.what()};
        }
    });
}

void WebRequest::sendDetached() {
    requireUnsent();
    // This has to come before `send`, which hands over the options as they are then. A positive
    // answer timeout that was set earlier is kept.
    if (options_.answerTimeout <= 0) setTimeout(kDetachedTimeout);
    options_.detached = true;
    send();
}

void WebRequest::abort() {
    if (transfer_) transfer_->abort();
    if (localRead_ && !localRead_->isDone() && !localRead_->isTaken()) {
        // Taking the result of an unfinished read gives it up; `local_` then holds the error and
        // no data.
        localRead_->take();
        local_.error = Transfer::kAbortedText;
    }
}

bool WebRequest::isDone() const {
    return finishedTransfer() || (localRead_ && localRead_->isDone());
}

// The gate to the error, body and headers of a transfer, which belong to the network thread while
// it runs. Getters that need them must go through here.
const Transfer* WebRequest::finishedTransfer() const {
    return transfer_ && transfer_->isDone() ? transfer_.get() : nullptr;
}

// A local read has no outcome of its own and stays `Running` here even when it is done, so
// `isTooLong` and `isWriteError` are false for it.
Transfer::Outcome WebRequest::outcome() const {
    const Transfer* transfer = finishedTransfer();
    return transfer ? transfer->outcome() : Transfer::Outcome::Running;
}

const WebRequest::LocalResult& WebRequest::localResult() const {
    // The result can be taken only once, so the first getter to ask after the read is done moves
    // it to `local_`, and later ones find it there.
    if (localRead_ && localRead_->isDone() && !localRead_->isTaken()) local_ = localRead_->take();
    return local_;
}

float WebRequest::progress() const {
    if (isDone() && !failed()) return 1.0f;
    if (!transfer_ || transfer_->expectedBytes() == 0) return 0.0f;
    // With 300 of 1200 bytes received this is 0.25. A failed request also ends up here and keeps
    // the share it had reached, rather than jumping to 1.
    return std::min(1.0f, static_cast<float>(downloadedBytes()) / static_cast<float>(transfer_->expectedBytes()));
}

std::uint64_t WebRequest::downloadedBytes() const {
    // The count of a transfer is atomic and may be read while it runs. It includes bytes that went
    // to a file, so it can exceed the size of `data()`.
    return transfer_ ? transfer_->receivedBytes() : localResult().data.size();
}

std::int32_t WebRequest::answerStatus() const {
    return transfer_ ? transfer_->status() : status();
}

bool WebRequest::isHttpError() const {
    // Also a status that brings nothing for the file asked for, such as a 204 to a range.
    return status() >= Transfer::kFirstErrorStatus || outcome() == Transfer::Outcome::HttpError;
}

const std::string& WebRequest::error() const {
    const Transfer* transfer = finishedTransfer();
    return transfer ? transfer->error() : localResult().error;
}

std::int32_t WebRequest::status() const {
    if (const Transfer* transfer = finishedTransfer()) return transfer->status();
    // A local file that was read without an error, even an empty one, passes for an answer of
    // status 200.
    return localRead_ && isDone() && !failed() ? Transfer::kOkStatus : 0;
}

std::optional<std::string> WebRequest::responseHeader(std::string_view name) const {
    // If the answer repeats a header, the first one is returned.
    if (const Transfer* transfer = finishedTransfer())
        for (const auto& [received, value] : transfer->responseHeaders())
            if (equalsIgnoringCase(received, name)) return value;
    return std::nullopt;
}

const std::string& WebRequest::data() const {
    const Transfer* transfer = finishedTransfer();
    // Until a transfer is done this refers to the empty local data, not to the body, so a
    // reference obtained earlier does not fill up later.
    return transfer ? transfer->body() : localResult().data;
}

std::string_view WebRequest::text() const {
    return withoutByteOrderMark(data());
}

}  // namespace Engine
