#include "engine/net/exchange.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

using Outcome = Transfer::Outcome;

constexpr long kMaxRedirects = 32;
constexpr const char* kProtocols = "http,https";

// A proxy cannot reach this machine's loopback, whatever the environment says.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (listed && std::string_view(listed) == "*") return listed;
    return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

std::string tooLong(std::uint64_t mostBytes) {
    return fmt::format("The answer is longer than the {} bytes that it may have", mostBytes);
}

std::string httpError(std::int32_t status) {
    return fmt::format("HTTP status {}", status);
}

const std::string* headerValue(const Transfer& transfer, std::string_view name) {
    for (const auto& [received, value] : transfer.responseHeaders())
        if (received == name) return &value;
    return nullptr;
}

/// Plain ASCII digits, as a number that fits.
std::optional<std::uint64_t> digits(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return parseNumber<std::uint64_t>(text);
}

/// Where a part begins by its range, "bytes FIRST-LAST/LENGTH" with the unit in any case and a LENGTH that may be "*";
/// nothing when the range is not of that form. Only the start places the bytes, so a LAST that runs past the length,
/// as some servers echo the update's last range, is let be.
std::optional<std::uint64_t> partStart(std::string_view range) {
    constexpr std::string_view kUnit = "bytes ";
    if (!equalsIgnoringCase(range.substr(0, kUnit.size()), kUnit)) return std::nullopt;
    range.remove_prefix(kUnit.size());
    const std::size_t dash = range.find('-');
    const std::size_t slash = range.find('/');
    if (dash == range.npos || slash == range.npos || slash < dash) return std::nullopt;
    const auto first = digits(range.substr(0, dash));
    const std::string_view length = range.substr(slash + 1);
    if (!digits(range.substr(dash + 1, slash - dash - 1)) || (length != "*" && !digits(length))) return std::nullopt;
    return first;
}

void notify(const std::function<void(const Transfer&)>& callback, const Transfer& transfer) {
    if (callback) Log::guarded([&] { callback(transfer); });
}

}  // namespace

Exchange::Exchange(std::shared_ptr<Transfer> transfer, TransferOptions options)
    : transfer_(std::move(transfer)), options_(std::move(options)) {
    if (!handle_) throw Error("cannot start a request for {}", options_.url);
    for (const auto& [name, value] : options_.headers) addHeader(name, value);
    addHeader("Expect", "");  // libcurl would wait a second for leave to send a long body
    configure();
    if (!options_.detached) hold_.emplace();
}

void Exchange::addHeader(const std::string& name, const std::string& value) {
    const std::string line = name + ": " + value;
    if (line.find_first_of("\r\n") != std::string::npos)
        throw Error("the request header '{}' holds a line break", name);
    curl_slist* longer = curl_slist_append(headers_.get(), line.c_str());
    if (!longer) throw std::bad_alloc();
    if (!headers_) headers_.reset(longer);
}

void Exchange::configure() {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); };
    set(CURLOPT_URL, options_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, lowerCased(options_.url).starts_with("https:") ? "https" : kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // or aborting would hold up every transfer until a slow name lookup ends
    set(CURLOPT_ERRORBUFFER, errorText_.data());
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_HEADERFUNCTION, &deliver<&Exchange::receiveHeader>);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &deliver<&Exchange::receiveBody>);
    set(CURLOPT_WRITEDATA, this);
    const bool toFile = !options_.saveTo.empty() || !options_.appendTo.empty();
    mostBytes_ = options_.mostBytes != 0 ? options_.mostBytes : toFile ? 0 : Transfer::kMostBytesInMemory;
    if (options_.post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.post->size()));
        set(CURLOPT_POSTFIELDS, options_.post->c_str());
    }
}

template <bool (Exchange::*receive)(std::string_view)>
std::size_t Exchange::deliver(char* data, std::size_t, std::size_t size, void* exchange) noexcept {
    auto& self = *static_cast<Exchange*>(exchange);
    self.answered_ = true;
    self.lastActivity_ = Clock::now();
    try {
        return (self.*receive)({data, size}) ? size : CURL_WRITEFUNC_ERROR;
    } catch (const std::bad_alloc&) {
        return CURL_WRITEFUNC_ERROR;
    }
}

bool Exchange::receiveHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        transfer_->responseHeaders_.clear();  // those of a redirect
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        transfer_->responseHeaders_.emplace_back(lowerCased(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    }
    return true;
}

// The library is not told the most bytes, which hang on the status: a longer answer is refused here, by the length
// that it states before any of it is taken, and without one as it comes.
bool Exchange::receiveBody(std::string_view bytes) {
    if (!bodyBegun_ && !beginBody()) return false;
    curl_off_t expected = 0;
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    if (expected > 0) transfer_->expected_ = static_cast<std::uint64_t>(expected);
    if (failsWith(transfer_->status_)) return holdErrorPage(bytes);

    const std::uint64_t reached = transfer_->received_ + bytes.size();
    if (mostBytes_ != 0 && std::max<std::uint64_t>(transfer_->expected_, reached) > mostBytes_) {
        transfer_->expected_ = std::max<std::uint64_t>(transfer_->expected_, reached);
        return refuse(Outcome::TooLong, tooLong(mostBytes_));
    }
    if (!keep(bytes)) return false;
    transfer_->received_ = reached;
    notify(options_.onProgress, *transfer_);
    return true;
}

bool Exchange::beginBody() {
    bodyBegun_ = true;
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    transfer_->status_ = static_cast<std::int32_t>(status);
    whole_ = !options_.appendTo.empty() && status == Transfer::kOkStatus;
    if (whole_ && mostBytes_ != 0)
        mostBytes_ += std::min(options_.resumedBytes, std::numeric_limits<std::uint64_t>::max() - mostBytes_);

    // A part goes after what the file holds, so one whose range says that it starts elsewhere, or cannot be read,
    // would put its bytes out of place; one without a range goes where it was asked to.
    if (status != Transfer::kPartialStatus || options_.appendTo.empty()) return true;
    const std::string* range = headerValue(*transfer_, "content-range");
    if (!range) return true;
    const std::optional<std::uint64_t> start = partStart(*range);
    if (!start)
        return refuse(Outcome::NetworkError,
                      fmt::format("The part's Content-Range '{}' cannot be read", excerpt(*range)));
    return *start == options_.resumedBytes ||
           refuse(Outcome::NetworkError,
                  fmt::format("The part starts at byte {}, where {} was asked for", *start, options_.resumedBytes));
}

// An error page is for no file and worth no more than a look: it is held as far as the memory goes, and the rest is
// not waited for.
bool Exchange::holdErrorPage(std::string_view bytes) {
    const std::uint64_t most = !options_.appendTo.empty() ? options_.mostInMemory
                               : mostBytes_ != 0          ? mostBytes_
                                                          : Transfer::kMostBytesInMemory;
    std::string& page = transfer_->body_;
    const std::uint64_t room = most - std::min<std::uint64_t>(page.size(), most);
    const std::string_view kept =
        bytes.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(room, bytes.size())));
    page.append(kept);
    // Counted, but told as no progress: none of it is for the file or the body that the caller waits for.
    transfer_->received_ += kept.size();
    return kept.size() == bytes.size() || refuse(Outcome::HttpError, httpError(transfer_->status_));
}

// A file is replaced only by the whole resource, which no other status than a plain 200 brings: a part that was not
// asked for, an empty 204 or 304 or the page of a 300 would each take its place. A range is answered by its part or
// by the whole file, and any other status brings neither.
bool Exchange::failsWith(std::int32_t status) const {
    if (status >= Transfer::kFirstErrorStatus) return true;
    if (!options_.saveTo.empty()) return status != Transfer::kOkStatus;
    if (!options_.appendTo.empty()) return status != Transfer::kOkStatus && status != Transfer::kPartialStatus;
    return false;
}

bool Exchange::keep(std::string_view bytes) {
    if (!options_.saveTo.empty()) return append(bytes);
    std::string& body = transfer_->body_;
    if (options_.appendTo.empty()) {
        body.append(bytes);
        return true;
    }
    // Whether or not a whole answer outgrows the memory, nothing that the file held belongs before it.
    if (whole_ && !appender_ && !open(Files::WriteMode::Replace)) return false;
    if (!streaming_ && body.size() + bytes.size() <= options_.mostInMemory) {
        body.append(bytes);
        return true;
    }
    if (!streaming_) {
        streaming_ = true;
        if (!append(body)) return false;
        std::string().swap(body);
    }
    return append(bytes);
}

bool Exchange::open(Files::WriteMode mode) {
    try {
        if (options_.saveTo.empty())
            appender_.emplace(options_.appendTo, mode);
        else {
            // A name of its own, for a file that a script keeps beside the one downloaded is no business of this one.
            partialFile_ = Files::createBeside(options_.saveTo, ".part");
            appender_.emplace(partialFile_, Files::WriteMode::Append);
        }
    } catch (const Error& error) {
        return refuse(Outcome::CannotWrite, error.what());
    }
    return true;
}

bool Exchange::append(std::string_view bytes) {
    if (!appender_ && !open(Files::WriteMode::Append)) return false;
    try {
        appender_->write(bytes);
    } catch (const Error& error) {
        return refuse(Outcome::CannotWrite, error.what());
    }
    transfer_->appended_ += bytes.size();
    return true;
}

bool Exchange::refuse(Outcome outcome, std::string error) {
    refusal_ = outcome;
    localError_ = std::move(error);
    return false;
}

std::optional<Outcome> Exchange::reasonToStop() const {
    if (transfer_->abortWanted_) return Outcome::Aborted;
    const std::chrono::duration<double> limit(answered_ ? options_.stallTimeout : options_.answerTimeout);
    if (limit.count() > 0 && Clock::now() - lastActivity_ > limit) return Outcome::TimedOut;
    return std::nullopt;
}

void Exchange::stop(Outcome reason) {
    finish(reason, reason == Outcome::TimedOut ? "Request timed out" : Transfer::kAbortedText);
}

void Exchange::complete(CURLcode result) {
    if (result == CURLE_OK) return finish(Outcome::Success, {});
    if (!localError_.empty()) return finish(refusal_, localError_);
    finish(Outcome::NetworkError, errorText_.front() != '\0' ? errorText_.data() : curl_easy_strerror(result));
}

bool Exchange::commitFile() {
    if (!appender_ && !append({})) return false;
    appender_.reset();
    std::error_code error;
    std::filesystem::rename(partialFile_, options_.saveTo, error);
    if (!error) partialFile_.clear();
    return !error;
}

void Exchange::finish(Outcome outcome, std::string error) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    transfer_->status_ = static_cast<std::int32_t>(status);

    if (outcome == Outcome::Success && failsWith(transfer_->status_)) {
        outcome = Outcome::HttpError;
        error = httpError(transfer_->status_);
    }
    if (!options_.saveTo.empty()) {
        if (outcome == Outcome::Success && !commitFile()) {
            outcome = Outcome::CannotWrite;
            error = "Cannot write " + options_.saveTo;
        }
        std::error_code ignored;
        if (!partialFile_.empty()) std::filesystem::remove(partialFile_, ignored);
    }
    appender_.reset();  // the file is the caller's once the transfer is done

    transfer_->error_ = std::move(error);
    transfer_->outcome_ = outcome;
    notify(options_.onFinished, *transfer_);
    hold_.reset();
}

}  // namespace Engine
