#include "resources/update/download_info.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/net/url.h"
#include "engine/scene/application.h"
#include "framework/config/text_ids.h"
#include "framework/util/digest.h"
#include "framework/util/launch_assist.h"
#include "framework/util/log.h"
#include "framework/util/paths.h"
#include "framework/util/startup.h"
#include "resources/files/file_tool.h"

namespace Tarvik {
namespace {

constexpr std::int64_t kRangeBytes = 500'000;
constexpr double kStallSeconds = 5.0;
constexpr std::int32_t kMostErrors = 30;
constexpr char kWriteError[] = "Write File Error:";

std::string asUrlPath(std::string_view fileName) {
    return replaced(urlEncode(fileName), "%2F", "/");
}

/// A count of bytes from a start, held at the most that it can be where a server claims more.
std::int64_t bytesFrom(std::int64_t start, std::uint64_t count) {
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - start;
    return start + static_cast<std::int64_t>(std::min(count, static_cast<std::uint64_t>(room)));
}

}  // namespace

std::string downloadedPath(const ResourceData& file) {
    return Util::DownloadPath() + file.mFileName;
}

std::string updateTarget() {
    return Startup::m_Version_Web + (Startup::isLowres ? "_lowres" : "");
}

DownLoadInfo::DownLoadInfo(ResourceData data)
    : m_Data(std::move(data)),
      m_DownLoadFileName(downloadedPath(m_Data)),
      m_DownloadFilename_Temp(m_DownLoadFileName + ".Temp"),
      m_UpdateUrl(Startup::NextUpdateUrl(m_UpdateUrlIndex)) {}

bool DownLoadInfo::Check() {
    if (!std::exchange(m_IsInit, true)) return begin();

    if (!inspection_) {
        if (!Check_Request()) return false;
        WriteData();
        Check_Err();
    }
    if (inspection_) {
        if (!inspection_->isDone()) return false;
        judge(std::exchange(inspection_, std::nullopt)->take());
    }
    return CheckFinish();
}

bool DownLoadInfo::begin() {
    // Only checked files get this name, and the folder is emptied whenever the target changes.
    if (FileTool::IsFileExists(m_DownLoadFileName)) return true;

    LaunchAssist::DeleteFile(m_DownloadFilename_Temp, false);
    // No range can ask for nothing.
    if (m_Data.mSize == 0) return LaunchAssist::WriteFile(m_DownLoadFileName, "", false);
    MakeRequest();
    return false;
}

void DownLoadInfo::MakeRequest() {
    m_FileUrl = m_UpdateUrl + updateTarget() + "/" + asUrlPath(m_Data.mFileName);
    m_Request = WebRequest::get(m_FileUrl);
    // A range includes its end, so this asks for one byte more; the count follows what is delivered.
    const std::int64_t end = std::min(m_BytesReceived + kRangeBytes, m_Data.mSize);
    m_Request->setHeader("Range", fmt::format("bytes={}-{}", m_BytesReceived, end));
    // A server may ignore the range and send the whole file, which then starts the ".Temp" file again. What runs past
    // the range goes to the disk as it comes, and no answer may take the file past its size.
    FileTool::CreateFileDirectory(m_DownloadFilename_Temp);  // or appending fails, which says why
    m_Request->setAppendTo(m_DownloadFilename_Temp, static_cast<std::uint64_t>(end - m_BytesReceived + 1),
                           static_cast<std::uint64_t>(m_BytesReceived));
    m_Request->setMostBytes(static_cast<std::uint64_t>(std::max<std::int64_t>(m_Data.mSize - m_BytesReceived, 1)));
    m_Request->send();

    m_NeedReset = m_TimeOut = false;
    m_error.reset();
    m_lastDownloadedBytes = 0;
    m_lastChangeTime = Time::now();
    m_BytesReceived_Start = m_BytesReceived;
}

bool DownLoadInfo::Check_Request() {
    if (m_Request->isDone()) return true;
    if (m_TimeOut) return false;

    if (Time::now() - m_lastChangeTime > kStallSeconds) {
        m_TimeOut = true;
        m_Request->abort();
    } else if (const std::uint64_t delivered = m_Request->downloadedBytes(); delivered != m_lastDownloadedBytes) {
        m_lastDownloadedBytes = delivered;
        m_lastChangeTime = Time::now();
        if (const std::int32_t status = m_Request->answerStatus();
            status == Transfer::kOkStatus || status == Transfer::kPartialStatus)
            received(delivered);
    }
    return false;
}

void DownLoadInfo::WriteData() {
    if (m_Request->isHttpError()) {
        m_BytesReceived = m_BytesReceived_Start;
        if (!m_TimeOut) m_error = m_Request->error();
        return;
    }

    if (m_Request->isTooLong()) {
        m_BytesReceived = bytesFrom(answerStart(), m_Request->expectedBytes());
        return restartBecause(sizeError());
    }
    if (m_Request->isWriteError()) return writeFailed(m_Request->error());

    const std::string& held = m_Request->data();
    const std::uint64_t delivered = m_Request->downloadedBytes();
    if (delivered == 0) {
        if (!m_Request->failed()) m_error = "the answer holds no bytes";
        return;
    }
    if (held.size() + appendedBytes() != delivered) {
        restartBecause("data.Length != downloadedBytes");
        return Util::ZQV_Log("下载大小和数据不一致");
    }

    received(delivered);
    if (!held.empty() && !FileTool::WriteBytesToFile(m_DownloadFilename_Temp, held, true))
        return writeFailed(FileTool::GetLastException_Message());
    // A whole answer that arrived complete is the file, however long: the end checks say whether it is the right one.
    m_isDownLoadFinish = m_BytesReceived >= m_Data.mSize || (isWholeAnswer() && !m_Request->failed());
}

bool DownLoadInfo::isWholeAnswer() const {
    return m_Request->answerStatus() == Transfer::kOkStatus;
}

// Where the current answer's bytes begin in the file: at the range asked for, or at 0 when the server sent it all.
std::int64_t DownLoadInfo::answerStart() const {
    return isWholeAnswer() ? 0 : m_BytesReceived_Start;
}

// What the request put into the ".Temp" file, measured there rather than taken from its own count.
std::uint64_t DownLoadInfo::appendedBytes() const {
    if (m_Request->appendedBytes() == 0) return 0;
    return static_cast<std::uint64_t>(
        std::max<std::int64_t>(FileTool::GetFileSize(m_DownloadFilename_Temp) - answerStart(), 0));
}

void DownLoadInfo::writeFailed(const std::string& why) {
    restartBecause(kWriteError + why);
    Util::ZQV_Log(*m_error);
}

std::string DownLoadInfo::sizeError() const {
    return fmt::format("InfoSize({}) != downloadedBytes({})", m_Data.mSize, m_BytesReceived);
}

void DownLoadInfo::Check_Err() {
    if (m_error) return;
    if (!m_isDownLoadFinish) {
        if (!m_TimeOut && m_Request->isNetworkError()) m_error = m_Request->error();
        return;
    }

    const std::int64_t fileSize = FileTool::GetFileSize(m_DownloadFilename_Temp);
    if (m_Data.mSize != m_BytesReceived)
        restartBecause(sizeError());
    else if (fileSize != m_BytesReceived)
        restartBecause(fmt::format("FileSize({}) != downloadedBytes({})", fileSize, m_BytesReceived));
    else
        inspect();
}

// Beside the frame, since a large file takes seconds. It goes to the disk now because a later start trusts whatever
// it finds under the final name.
void DownLoadInfo::inspect() {
    m_Request.reset();
    auto hold = std::make_unique<WallClockHold>();
    inspection_.emplace(false,
                        [path = m_DownloadFilename_Temp, digest = m_IsMatchMd5, hold = std::move(hold)]() mutable {
                            Inspection found{.md5 = digest ? Util::md5file(path) : ""};
                            try {
                                Files::flushToDisk(path);
                            } catch (const Error& error) {
                                found.flushError = error.what();
                            }
                            hold.reset();
                            return found;
                        });
}

void DownLoadInfo::judge(const Inspection& inspection) {
    if (!inspection.flushError.empty())
        restartBecause(kWriteError + inspection.flushError);
    else if (m_IsMatchMd5 && (inspection.md5.empty() || inspection.md5 != m_Data.mMD5))
        restartBecause(fmt::format("md5Code NoEqual({})({})", inspection.md5, m_Data.mMD5));
}

bool DownLoadInfo::CheckFinish() {
    m_Request.reset();
    if (m_isDownLoadFinish) return LaunchAssist::MoveFile(m_DownloadFilename_Temp, m_DownLoadFileName);

    if (m_TimeOut || m_error) m_UpdateUrl = Startup::NextUpdateUrl(m_UpdateUrlIndex);
    // Before the count, so that the error which ends the launch leaves no spoiled file behind either: on a full disk
    // it is what holds the space.
    if (m_NeedReset) {
        m_BytesReceived = 0;
        LaunchAssist::DeleteFile(m_DownloadFilename_Temp, false);
    }
    if (m_error) countError();
    MakeRequest();
    return false;
}

void DownLoadInfo::countError() {
    const auto failureOf = [this](const std::string& what) {
        return fmt::format("Download {} fail! Error:{}", what, *m_error);
    };
    Util::ZQV_Log(failureOf(m_FileUrl));
    if (++m_ErrNum == 1) Util::Log(failureOf(m_Data.mFileName));
    if (m_ErrNum < kMostErrors) return;
    Startup::OnLuanchError(formatText(Startup::GetLanguageString(TextId::kDownloadFailed), m_Data.mFileName, *m_error),
                           {});
}

void DownLoadInfo::received(std::uint64_t delivered) {
    m_BytesReceived = bytesFrom(answerStart(), delivered);
    m_MaxBytesReceived = std::max(m_MaxBytesReceived, m_BytesReceived);
}

void DownLoadInfo::restartBecause(std::string error) {
    m_error = std::move(error);
    m_isDownLoadFinish = false;
    m_NeedReset = true;
}

}  // namespace Tarvik
