#pragma once

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/net/transfer.h"
#include "engine/scene/application.h"

namespace Engine {

/// The network thread's side of a `Transfer`: its libcurl handle, its deadlines and the place its body goes to.
class Exchange {
public:
    Exchange(std::shared_ptr<Transfer> transfer, TransferOptions options);
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    CURL* handle() const { return handle_.get(); }
    bool isDetached() const { return options_.detached; }

    /// `Aborted` or `TimedOut` when the exchange should be cut short.
    std::optional<Transfer::Outcome> reasonToStop() const;

    // One of these is called once, after the handle has left libcurl's care.
    void stop(Transfer::Outcome reason);
    void complete(CURLcode result);

private:
    using Clock = std::chrono::steady_clock;

    void addHeader(const std::string& name, const std::string& value);
    void configure();
    bool receiveHeader(std::string_view line);
    bool receiveBody(std::string_view bytes);
    bool beginBody();
    bool failsWith(std::int32_t status) const;
    bool holdErrorPage(std::string_view bytes);
    bool keep(std::string_view bytes);
    bool open(Files::WriteMode mode);
    bool append(std::string_view bytes);
    bool refuse(Transfer::Outcome outcome, std::string error);
    bool commitFile();
    void finish(Transfer::Outcome outcome, std::string error);

    template <bool (Exchange::*receive)(std::string_view)>
    static std::size_t deliver(char* data, std::size_t, std::size_t size, void* exchange) noexcept;

    std::shared_ptr<Transfer> transfer_;
    TransferOptions options_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
    std::optional<Files::Appender> appender_;  // of `appendTo`, or of the partial file of `saveTo`
    std::string partialFile_;                  // made by this transfer beside `saveTo`, under a name of its own
    Transfer::Outcome refusal_ = Transfer::Outcome::NetworkError;
    std::string localError_;       // why a callback refused data
    std::uint64_t mostBytes_ = 0;  // 0 for no limit
    Clock::time_point lastActivity_ = Clock::now();
    bool answered_ = false;
    bool bodyBegun_ = false;
    bool whole_ = false;      // an answer for `appendTo` that is not the part asked for
    bool streaming_ = false;  // to `appendTo`
    std::optional<WallClockHold> hold_;
};

}  // namespace Engine
