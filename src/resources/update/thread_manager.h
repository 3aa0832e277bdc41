/// Downloads files in the background for the scripts, which add this component when they want it.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "framework/util/manager.h"

namespace Tarvik {

class WebDownload;

template <class T>
class LockedQueue;

namespace NotiConst {

/// With the file's path and the bytes received so far, a `std::int64_t`.
inline constexpr char UPDATE_PROGRESS[] = "UpdateProgress";
/// With the file's path and a `DownloadCompletion`. It is also the key of the event that asks for a download.
inline constexpr char UPDATE_DOWNLOAD[] = "UpdateDownload";

// Kept for the scripts; no native code sends these.
inline constexpr char START_UP[] = "StartUp";
inline constexpr char DISPATCH_MESSAGE[] = "DispatchMessage";
inline constexpr char UPDATE_MESSAGE[] = "UpdateMessage";
inline constexpr char UPDATE_EXTRACT[] = "UpdateExtract";

}  // namespace NotiConst

/// A notice for a callback.
struct NotiData {
    std::string evName;
    std::vector<std::any> evParam;
};

/// Called on the main thread only, but copied and dropped on any.
using NotiCallback = std::function<void(const NotiData&)>;

/// A task for the worker.
struct ThreadEvent {
    std::string Key;
    std::vector<std::string> evParams;  // of a download: the address, the file, and a third that is not used
    NotiCallback callBackFunc;
};

/// All instances share one queue of events and one of callbacks, so notices outlive the manager that caused them.
class ThreadManager final : public Manager {
public:
    ThreadManager();

    // Any thread may call these three.
    void AddEvent(ThreadEvent ev);
    void AddEvent_CallBack(NotiCallback func, NotiData data);
    /// Cancels what the client is doing and keeps it for a later download.
    void PushWebClient(std::shared_ptr<WebDownload> webClient);

    void LaunchInitialize() override {}
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnThreadUpdate(const std::stop_token& stop);
    void OnDownloadFile(const ThreadEvent& ev);
    std::shared_ptr<WebDownload> GetWebClient();

    std::shared_ptr<LockedQueue<std::shared_ptr<WebDownload>>> webClientPool;  // running downloads share it
    std::jthread thread;  // the last member, so that it has ended before the others go
};

}  // namespace Tarvik
