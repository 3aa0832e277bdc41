#include "resources/update/thread_manager.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <queue>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "resources/update/web_download.h"

namespace Tarvik {

template <class T>
class LockedQueue {
public:
    void push(T item) {
        const std::scoped_lock lock(mutex_);
        items_.push(std::move(item));
    }

    /// Nothing when the queue is empty, or once a stop has been requested.
    std::optional<T> take(const std::stop_token& stop = {}) {
        const std::scoped_lock lock(mutex_);
        if (items_.empty() || stop.stop_requested()) return std::nullopt;
        std::optional<T> first = std::move(items_.front());
        items_.pop();
        return first;
    }

private:
    std::mutex mutex_;
    std::queue<T> items_;
};

namespace {

using ClientPool = LockedQueue<std::shared_ptr<WebDownload>>;

constexpr std::chrono::milliseconds kPauseBetweenTurns{10};

struct EventCallBack {
    NotiCallback func;
    NotiData data;
};

struct SharedQueues {
    LockedQueue<ThreadEvent> events;
    LockedQueue<EventCallBack> events_CallBack;
};

SharedQueues& queues() {
    // Never destroyed: a download may report while the process exits.
    static SharedQueues& instance = *new SharedQueues;
    return instance;
}

void giveBack(ClientPool& pool, std::shared_ptr<WebDownload> client) {
    client->CancelAsync();
    pool.push(std::move(client));
}

/// Turns the reports of one download into notices for its caller. Both handlers run on the network thread.
struct WebDownLoadEventProxy {
    void OnProgrssChanged(std::int64_t bytesReceived) const { notify(NotiConst::UPDATE_PROGRESS, bytesReceived); }

    void OnDataCompleted(const DownloadCompletion& completion) const {
        notify(NotiConst::UPDATE_DOWNLOAD, completion);
        giveBack(*pool, client);
    }

    void notify(const char* name, std::any detail) const {
        queues().events_CallBack.push({callBackFunc, {name, {filename, std::move(detail)}}});
    }

    std::string filename;
    NotiCallback callBackFunc;
    std::shared_ptr<ClientPool> pool;
    std::shared_ptr<WebDownload> client;
};

}  // namespace

ThreadManager::ThreadManager() : webClientPool(std::make_shared<ClientPool>()) {}

void ThreadManager::AddEvent(ThreadEvent ev) {
    queues().events.push(std::move(ev));
}

void ThreadManager::AddEvent_CallBack(NotiCallback func, NotiData data) {
    queues().events_CallBack.push({std::move(func), std::move(data)});
}

void ThreadManager::PushWebClient(std::shared_ptr<WebDownload> webClient) {
    if (!webClient) return Log::error("加入池的webclient对象为空");
    giveBack(*webClientPool, std::move(webClient));
}

void ThreadManager::OnCreate() {
    thread = std::jthread([this](const std::stop_token& stop) { OnThreadUpdate(stop); });
}

void ThreadManager::OnFrame() {
    while (const auto waiting = queues().events_CallBack.take())
        if (waiting->func) waiting->func(waiting->data);
}

void ThreadManager::OnDestroy() {
    thread.request_stop();
}

void ThreadManager::OnThreadUpdate(const std::stop_token& stop) {
    std::mutex sleepLock;
    std::condition_variable_any sleep;  // unlike a plain sleep, it ends with the stop request
    while (!stop.stop_requested()) {
        try {
            const auto event = queues().events.take(stop);
            if (event && event->Key == NotiConst::UPDATE_DOWNLOAD) OnDownloadFile(*event);
        } catch (const std::exception& error) {
            Log::error(error.what());
        }
        std::unique_lock lock(sleepLock);
        sleep.wait_for(lock, stop, kPauseBetweenTurns, [] { return false; });
    }
}

void ThreadManager::OnDownloadFile(const ThreadEvent& ev) {
    constexpr std::size_t kParameters = 3;
    if (ev.evParams.size() < kParameters)
        throw Error("an {} event takes {} parameters, not {}", ev.Key, kParameters, ev.evParams.size());

    const WebDownLoadEventProxy proxy{ev.evParams[1], ev.callBackFunc, webClientPool, GetWebClient()};
    proxy.client->DownloadFileAsync(ev.evParams[0], proxy.filename,
                                    std::bind_front(&WebDownLoadEventProxy::OnProgrssChanged, proxy),
                                    std::bind_front(&WebDownLoadEventProxy::OnDataCompleted, proxy));
}

std::shared_ptr<WebDownload> ThreadManager::GetWebClient() {
    auto idle = webClientPool->take();
    return idle ? *std::move(idle) : std::make_shared<WebDownload>();
}

}  // namespace Tarvik
