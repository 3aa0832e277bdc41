/// Downloads the files of an update, several at a time, and installs them. It lives only during the update step.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/util/manager.h"
#include "resources/update/file_list.h"

namespace Tarvik {

class DownLoadInfo;

class UpdateManager final : public Manager {
public:
    UpdateManager();
    ~UpdateManager() override;

    /// Adds the lines of a file list's text to `list`, and answers it. Throws for a malformed line.
    static FileList& GetResourceDataByFile(std::string_view text, FileList& list);

    /// Ends with the files installed, or with `Startup::m_LaunchError` set.
    Routine StartUpdate(std::vector<ResourceData> files);

    /// Bytes of the files in flight.
    std::int64_t GetDownloadingSize() const;

    void LaunchInitialize() override {}
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct DownLoadStep {
        double Time;  // real seconds
        std::int64_t DownLoadSize;
    };

    Routine download(std::vector<ResourceData> largestFirst);
    void StartDownloadCheck();
    Routine watchDownloads();
    /// Waits until fewer than `count` files are in flight, or the launch has failed.
    Until fewerInFlightThan(std::int32_t count) const;
    /// Takes a sample, and answers the bytes a second over the recent ones.
    std::int64_t sampleSpeed(std::int64_t done);

    std::vector<std::unique_ptr<DownLoadInfo>> m_DownloadingFiles;  // in the order they were started
    bool m_IsDownLoading = false;
    std::int64_t m_DownLoadTotalSize = 0;
    std::int64_t m_CurrentDownLoadSize = 0;  // of the finished files
    std::deque<DownLoadStep> m_DownloadStep;
};

}  // namespace Tarvik
