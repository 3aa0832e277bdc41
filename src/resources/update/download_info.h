/// The download of one file of an update: range after range into a ".Temp" file, changing server after any trouble.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/background_job.h"
#include "engine/net/web_request.h"
#include "framework/prelude.h"
#include "resources/update/file_list.h"

namespace Tarvik {

/// Where a file of the list lies once it has been downloaded and checked; its ".Temp" file beside it until then.
std::string downloadedPath(const ResourceData& file);

/// The folder of the wanted version and resolution below each update server's address, without a closing "/".
std::string updateTarget();

class DownLoadInfo {
public:
    /// Whether a finished file must have the list's MD5, and not only its size.
    static inline bool m_IsMatchMd5 = true;

    explicit DownLoadInfo(ResourceData data);

    /// Once a frame. True when the file lies checked in the download folder; a launch error when it cannot get there.
    bool Check();

    const ResourceData& data() const { return m_Data; }
    /// The most bytes that it has had, which never falls when the file starts over.
    std::int64_t progress() const { return m_MaxBytesReceived; }

private:
    /// What reading a finished file back has found.
    struct Inspection {
        std::string md5;
        std::string flushError;
    };

    bool begin();
    void MakeRequest();
    bool Check_Request();
    void WriteData();
    bool isWholeAnswer() const;
    std::int64_t answerStart() const;
    std::uint64_t appendedBytes() const;
    void writeFailed(const std::string& why);
    std::string sizeError() const;
    void Check_Err();
    void inspect();
    void judge(const Inspection& inspection);
    bool CheckFinish();
    void countError();
    void received(std::uint64_t delivered);
    void restartBecause(std::string error);

    ResourceData m_Data;
    std::string m_DownLoadFileName;
    std::string m_DownloadFilename_Temp;
    bool m_IsInit = false;
    std::int32_t m_UpdateUrlIndex = -1;
    std::string m_UpdateUrl;
    std::int64_t m_BytesReceived = 0;
    std::int64_t m_MaxBytesReceived = 0;
    std::int32_t m_ErrNum = 0;
    bool m_isDownLoadFinish = false;
    std::optional<BackgroundJob<Inspection>> inspection_;

    // Of the current request.
    std::shared_ptr<WebRequest> m_Request;
    std::string m_FileUrl;
    std::optional<std::string> m_error;
    bool m_NeedReset = false;  // the file must start over
    bool m_TimeOut = false;    // it stalled, and has been aborted
    std::int64_t m_BytesReceived_Start = 0;
    std::uint64_t m_lastDownloadedBytes = 0;
    double m_lastChangeTime = 0;  // game time
};

}  // namespace Tarvik
