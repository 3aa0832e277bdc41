/*
 * Hands requests to one network thread, which drives them all through a single libcurl multi
 * handle. `Transfer::start` queues an exchange under the mutex and wakes the thread, whose loop
 * admits it, moves data, completes what is done and stops what is overdue. An exchange leaves
 * through `retire` before its result is set.
 */
#include "engine/net/transfer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/error.h"
#include "engine/net/exchange.h"

namespace Engine {
namespace {

// While exchanges run, this bounds how long the poll can delay noticing a deadline or an abort.
constexpr int kDeadlineCheckMilliseconds = 50;
constexpr int kIdleMilliseconds = 60'000;

// A failed launch reports itself and quits in the same frame; the report should still get out.
constexpr std::chrono::seconds kGraceAtExit{2};

// 0 is libcurl's value for no limit, and holds until `setConnectionLimit` is called.
constinit std::atomic<std::int32_t> connectionLimit = 0;

/// Runs every exchange of the process on one thread, over shared connections. Started by the first request.
class HttpClient {
public:
    static HttpClient& instance() {
        static HttpClient client;
        return client;
    }

    ~HttpClient() {
        {
            std::unique_lock lock(mutex_);
            detachedEnded_.wait_for(lock, kGraceAtExit, [this] { return detachedCount_ == 0; });
        }
        // Set before the wake, or the thread could go back to an idle poll of a minute. Only after
        // the join may `running_` be touched from here.
        quitting_ = true;
        wake();
        thread_.join();
        for (const auto& [handle, exchange] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void add(std::unique_ptr<Exchange> exchange) {
        const std::lock_guard lock(mutex_);
        // Counted before the network thread can see the exchange, so `retire` cannot take the
        // count below zero.
        if (exchange->isDetached()) ++detachedCount_;
        arrivals_.push_back(std::move(exchange));
        wake();
    }

    // A wake that comes between two polls is not lost: the next poll returns at once.
    void wake() { curl_multi_wakeup(multi_.get()); }

private:
    struct MultiCleanup {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };

    HttpClient() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_.reset(curl_multi_init());
        if (!multi_) throw Error("cannot start the HTTP client");
        thread_ = std::thread([this] { run(); });
    }

    void run() {
        while (!quitting_) {
            admitArrivals();
            int active = 0;
            curl_multi_perform(multi_.get(), &active);
            // Goes before the deadlines, so an exchange that has just finished keeps its result
            // instead of timing out.
            collectCompleted();
            stopOverdue();
            curl_multi_poll(multi_.get(), nullptr, 0, running_.empty() ? kIdleMilliseconds : kDeadlineCheckMilliseconds,
                            nullptr);
        }
    }

    void admitArrivals() {
        curl_multi_setopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(connectionLimit));
        const std::lock_guard lock(mutex_);
        for (auto& exchange : arrivals_) {
            // Read before the move empties the pointer.
            CURL* handle = exchange->handle();
            running_.emplace(handle, std::move(exchange));
            curl_multi_add_handle(multi_.get(), handle);
        }
        arrivals_.clear();
    }

    void collectCompleted() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Copied first, because removing the handle invalidates the message.
            const CURLcode result = message->data.result;
            retire(message->easy_handle)->complete(result);
        }
    }

    void stopOverdue() {
        for (auto next = running_.begin(); next != running_.end();) {
            // Steps on before `retire` takes the entry out, which invalidates that entry's
            // iterator alone.
            const auto& [handle, exchange] = *next++;
            if (const auto reason = exchange->reasonToStop()) retire(handle)->stop(*reason);
        }
    }

    std::unique_ptr<Exchange> retire(CURL* handle) {
        curl_multi_remove_handle(multi_.get(), handle);
        std::unique_ptr<Exchange> exchange = std::move(running_.extract(handle).mapped());
        if (exchange->isDetached()) {
            const std::lock_guard lock(mutex_);
            // Falls before `complete` or `stop` runs, but the destructor's join still waits for
            // that call.
            --detachedCount_;
            detachedEnded_.notify_all();
        }
        return exchange;
    }

    std::unique_ptr<CURLM, MultiCleanup> multi_;
    std::unordered_map<CURL*, std::unique_ptr<Exchange>> running_;  // the network thread's alone
    std::atomic<bool> quitting_ = false;

    std::mutex mutex_;  // guards the three below
    std::vector<std::unique_ptr<Exchange>> arrivals_;
    std::int32_t detachedCount_ = 0;
    std::condition_variable detachedEnded_;

    std::thread thread_;
};

}  // namespace

std::shared_ptr<Transfer> Transfer::start(TransferOptions options) {
    HttpClient& client = HttpClient::instance();
    auto transfer = std::make_shared<Transfer>();
    // The exchange is built on the caller's thread, so a bad header throws here and nothing is
    // queued.
    client.add(std::make_unique<Exchange>(transfer, std::move(options)));
    return transfer;
}

void Transfer::setConnectionLimit(std::int32_t connections) {
    // 0 would lift the limit, so 0 and -3 both become 1.
    connectionLimit = std::max(connections, 1);
}

}  // namespace Engine
