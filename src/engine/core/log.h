/// The log. Any thread may write; listeners hear every line on the main thread.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Engine {

enum class LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogLine {
    LogType type;
    std::string text;
    std::string stackTrace;
};

namespace Log {

void write(LogType type, std::string_view text, std::string_view stackTrace = {});

inline void info(std::string_view text) {
    write(LogType::Log, text);
}
inline void warning(std::string_view text) {
    write(LogType::Warning, text);
}
inline void error(std::string_view text) {
    write(LogType::Error, text);
}
void exception(const std::exception& exception);

/// Runs a callback and logs what it throws, so that the frame goes on. False when it threw.
template <class Callback>
bool guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& thrown) {
        exception(thrown);
        return false;
    }
}

/// Raised at once for the main thread's lines, and at the next frame for those of other threads and of listeners.
Event<const LogLine&>& lineWritten();

/// Info lines reach standard error only when verbose; the other types always do, except an exception that has been
/// printed before with the same stack trace.
void setVerbose(bool verbose);

/// Hands the waiting lines to the listeners. The frame loop calls it.
void deliverPending();

/// Lets standard error show again, once, the exceptions that it has shown. For the next game in the same process,
/// after `World::shutdown`.
void forgetPrintedExceptions();

std::string_view nameOf(LogType type);

}  // namespace Log
}  // namespace Engine
