/// Captures the engine's log: into one file for each log type, for the scripts, and on the screen.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Lines are filed once a second and within a budget, so that a burst of them costs a frame little.
class GameLogger final : public Component {
public:
    /// One captured line. Records are pooled: one that leaves `m_AllLogQueue` is cleared and used again.
    struct WriteLogData {
        void Clear();

        std::int32_t logType = 0;
        std::optional<std::string> msg;
        std::optional<std::string> stackTrace;  // only with the first occurrence of the text
        std::optional<std::string> time;
        bool firstLog = false;
    };
    using Records = std::deque<std::shared_ptr<WriteLogData>>;

    static inline Records m_LogQueue;               // waiting to be filed
    static inline Records m_AllLogQueue;            // the most recent, oldest first
    static inline std::deque<std::string> LogList;  // the on-screen list; the oldest entries drop out

    /// Prepares the files and starts the writer.
    void InitLog();
    Records GetAllLogList() const { return m_AllLogQueue; }

    static void HandleLog(const std::string& logString, const std::string& stackTrace, LogType logType);
    static void InstLogText(std::string str);
    static void ClearPool() {}

    std::string btnString() const { return isShow ? "Close" : "Show"; }

    void OnEnable() override;
    void OnDisable() override { listening_.cancel(); }
    void OnLateFrame() override;
    /// Files what still waits, which after a failed launch is the very reason for it, and forgets every line.
    void OnDestroy() override;

private:
    Routine writeEverySecond();
    static void tellScripts(const Records& records);
    void file(const Records& records);
    static void trimRecentRecords();
    static void drawList();

    static inline std::unordered_set<std::string> mHaveLog;
    static inline bool isShow = false;

    Subscription listening_;
    RoutineHandle writer_;
    std::int32_t WriteNumMin = 0;  // how much of the line budget is used up
};

}  // namespace Tarvik
