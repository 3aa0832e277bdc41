/*
 * Captures the engine's log lines for an on-screen list, for one file per log type, and for the
 * scripts. HandleLog puts a pooled record into two queues: m_LogQueue holds what waits to be
 * filed, m_AllLogQueue the recent records until they return to the pool. InitLog prepares the
 * files and the pool and starts a routine that, once a second, files the first queue, tells the
 * scripts of new errors and trims the second. OnDestroy files what still waits.
 */
#include "framework/logging/game_logger.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <utility>

#include <fmt/chrono.h>

#include "engine/core/text.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/screen.h"
#include "framework/config/app_const.h"
#include "framework/scripting/lua_calls.h"
#include "framework/util/lua_helper.h"
#include "resources/files/file_tool.h"
#include "resources/pools/object_pool_manager.h"

namespace Tarvik {
namespace {

constexpr LogType enableLogs[] = {LogType::Warning, LogType::Error, LogType::Exception, LogType::Assert, LogType::Log};

constexpr std::int64_t kLargestKeptFile = 512'000;  // bytes, at the start of a run
// WriteNumMin rises with each line filed and falls by 3 in each pass. From 0, a pass with 200
// records files 180 and skips 20; the count then drops to 177, which leaves room for three lines
// in the next pass.
constexpr std::int32_t kBurstLines = 180;
constexpr std::int32_t kLinesRegainedPerPass = 3;
constexpr double kSecondsBetweenPasses = 1;
constexpr std::size_t kRecentRecords = 200;
constexpr std::size_t kMostListEntries = 1000;

constexpr Rect backButtonRect{5, 2, 60, 40};
constexpr Rect kNewestEntry{5, 0, 1080, 295};
constexpr float kEntrySpacing = 300;
constexpr OverlayStyle kEntryStyle{.fontSize = 10, .color = {0, 1, 0, 1}};

std::string pathOf(LogType type) {
    return fmt::format("{}/{}.txt", AppConst::logPath(), Log::nameOf(type));
}

// Runs append to the same file until it exceeds the limit; the next InitLog then starts it afresh.
void prepareFile(const std::string& path) {
    FileTool::CreateFileDirectory(path);
    if (FileTool::GetFileSize(path) > kLargestKeptFile) FileTool::DeleteFile(path);
    try {
        if (!FileTool::IsFileExists(path)) FileTool::DeleteAndCreateFile(path);
    } catch (const std::exception& error) {
        Log::error(fmt::format("e: {}", error.what()));
    }
}

}  // namespace

// Resets everything but logType. HandleLog counts on this, as it sets stackTrace only for a
// message's first record and would otherwise leave an older trace in a reused one.
void GameLogger::WriteLogData::Clear() {
    *this = {.logType = logType};
}

void GameLogger::InitLog() {
    for (const LogType type : enableLogs) prepareFile(pathOf(type));
    LuaHelper::GetObjectPoolManager()->CreatePool<WriteLogData>(nullptr, nullptr, true);
    // Scripts can call InitLog too; a second call must not start a second writer.
    if (!writer_.isRunning()) writer_ = startRoutine(writeEverySecond());
}

void GameLogger::OnEnable() {
    listening_ =
        Log::lineWritten().subscribe([](const LogLine& line) { HandleLog(line.text, line.stackTrace, line.type); });
}

void GameLogger::OnDestroy() {
    file(std::exchange(m_LogQueue, {}));
    // The logger lasts as long as the game; the next one starts with nothing seen and the list closed.
    m_AllLogQueue.clear();
    LogList.clear();
    mHaveLog.clear();
    isShow = false;
}

void GameLogger::HandleLog(const std::string& logString, const std::string& stackTrace, LogType logType) {
    // Comes before the filter and the pool check, so the on-screen list gets lines that the files
    // do not.
    InstLogText(logString + stackTrace);
    if (std::ranges::count(enableLogs, logType) == 0) return;

    const auto pools = LuaHelper::GetObjectPoolManager();
    const auto record = pools ? pools->Get<WriteLogData>() : nullptr;
    if (!record) return;

    record->logType = static_cast<std::int32_t>(logType);
    record->time = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time(nullptr)));
    record->msg = logString;
    // Only the message decides: the same text logged from two places counts as seen the second
    // time.
    record->firstLog = mHaveLog.insert(logString).second;
    if (record->firstLog) record->stackTrace = stackTrace;
    m_LogQueue.push_back(record);
    m_AllLogQueue.push_back(record);
}

void GameLogger::InstLogText(std::string str) {
    LogList.push_back(std::move(str));
    while (LogList.size() > kMostListEntries) LogList.pop_front();
}

Routine GameLogger::writeEverySecond() {
    while (true) {
        co_yield Seconds{kSecondsBetweenPasses};
        if (!m_LogQueue.empty()) {
            // What this pass itself causes to be logged waits for the next one, or it might never end.
            const Records records = std::exchange(m_LogQueue, {});
            file(records);
            tellScripts(records);
        }
        trimRecentRecords();
        if (WriteNumMin > 0) WriteNumMin -= kLinesRegainedPerPass;
    }
}

void GameLogger::tellScripts(const Records& records) {
    for (const auto& record : records) {
        // An error that repeats every frame reaches the scripts once.
        if (!record || !record->firstLog) continue;
        const auto type = static_cast<LogType>(record->logType);
        if (type != LogType::Error && type != LogType::Exception) continue;
        Log::guarded([&] { Util::CallMethod("ErrLogPart", "OnHandleLog", record->msg, record->stackTrace, type); });
    }
}

void GameLogger::file(const Records& records) {
    // Gathered by type first, so that a pass writes to each file at most once.
    std::map<LogType, std::string> texts;
    std::int32_t skipped = 0;
    for (const auto& record : records) {
        if (WriteNumMin >= kBurstLines) {
            ++skipped;
        } else if (record) {
            ++WriteNumMin;
            texts[static_cast<LogType>(record->logType)] +=
                fmt::format("{}:{}\n\n", record->time.value_or(""), printable(record->msg.value_or("")));
        }
    }
    // The note goes to the Log file whatever the types of the skipped records, and does not count
    // as a line.
    if (skipped > 0) texts[LogType::Log] += fmt::format("打印日志过多({})，已省略……\n\n", skipped);
    for (const auto& [type, text] : texts) FileTool::WriteTextToFile(pathOf(type), text, true);
}

// Both queues grow at the back together, so the waiting records are the last ones here. With 250
// kept and 30 waiting, the oldest 50 go; with 230 waiting, only 20 do.
void GameLogger::trimRecentRecords() {
    // The newest records may still wait to be filed, and must not be cleared before that.
    while (m_AllLogQueue.size() > std::max(kRecentRecords, m_LogQueue.size())) {
        auto oldest = std::move(m_AllLogQueue.front());
        m_AllLogQueue.pop_front();
        if (!oldest) continue;
        oldest->Clear();
        LuaHelper::GetObjectPoolManager()->Release(std::move(oldest));
    }
}

void GameLogger::OnLateFrame() {
    if (!AppConst::IsShowLogger) return;
    // The button lies over the newest entry, which the press that opens the list must not remove.
    if (Overlay::button(backButtonRect, btnString()))
        isShow = !isShow;
    else if (isShow)
        drawList();
}

void GameLogger::drawList() {
    Rect place = kNewestEntry;
    // Runs from the newest entry down; testing before the decrement makes an empty list end at
    // once. A screen 1080 high shows four entries, at 0, 300, 600 and 900.
    for (std::size_t h = LogList.size(); h-- > 0 && place.y < Screen::size().y; place.y += kEntrySpacing) {
        Overlay::label(place, fmt::format("{}:{}", h, LogList[h]), kEntryStyle);
        // Erasing moves only newer entries, which are already drawn, so the remaining indices stay
        // valid.
        if (Overlay::button(place, "")) LogList.erase(LogList.begin() + static_cast<std::ptrdiff_t>(h));
    }
}

}  // namespace Tarvik
