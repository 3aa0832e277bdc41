/*
 * `write` prints a line to standard error on the calling thread if it passes the filters, and
 * passes it to the listeners whether printed or not. The main thread raises it directly; otherwise
 * it waits in a queue that `deliverPending` empties. One process-wide `State` holds all of this,
 * with a lock each for the queue and the set of printed exceptions.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace Engine::Log {
namespace {

// `delivering` needs no lock because `write` reads it only on the main thread, which holds as long
// as `deliverPending` is called there too.
struct State {
    Event<const LogLine&> lineWritten;
    bool delivering = false;
    std::atomic<bool> verbose = false;
    std::mutex pendingLock;
    std::vector<LogLine> pending;
    std::mutex printedLock;
    std::set<std::string> printedExceptions;  // each with its stack trace
};

State& state() {
    // Never destroyed: other statics may still log on their way out.
    static State& instance = *new State;
    return instance;
}

// On Linux the id of a process's first thread equals the process id.
bool onMainThread() {
    return gettid() == getpid();
}

void print(LogType type, std::string_view text, std::string_view stackTrace) {
    const std::string line = fmt::format("[{}] {}\n{}{}", nameOf(type), printable(text), printable(stackTrace),
                                         stackTrace.empty() ? "" : "\n");
    // One call for the whole line, since stdio locks the stream per call and lines of several
    // threads would otherwise mix.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

/// One in a per-frame callback recurs every frame. Standard error shows it once; the listeners hear it each time.
bool isNewException(std::string_view text, std::string_view stackTrace) {
    const std::scoped_lock lock(state().printedLock);
    return state().printedExceptions.insert(fmt::format("{}\n{}", text, stackTrace)).second;
}

// While the flag is set, a line that a listener writes is queued, not raised, so logging from a
// listener does not recurse.
void deliver(const LogLine& line) {
    state().delivering = true;
    try {
        state().lineWritten.raise(line);
    } catch (const std::exception& thrown) {
        // Logging it would call the same listener again, every frame.
        print(LogType::Exception, thrown.what(), {});
    }
    state().delivering = false;
}

}  // namespace

void write(LogType type, std::string_view text, std::string_view stackTrace) {
    const bool shown =
        type == LogType::Exception ? isNewException(text, stackTrace) : type != LogType::Log || state().verbose;
    if (shown) print(type, text, stackTrace);

    LogLine line{type, std::string(text), std::string(stackTrace)};
    if (onMainThread() && !state().delivering) return deliver(line);

    const std::scoped_lock lock(state().pendingLock);
    state().pending.push_back(std::move(line));
}

void exception(const std::exception& exception) {
    // Null for an exception of another type, which is then logged without a trace.
    const auto* error = dynamic_cast<const Error*>(&exception);
    write(LogType::Exception, exception.what(), error ? error->stackTrace() : std::string_view());
}

Event<const LogLine&>& lineWritten() {
    return state().lineWritten;
}

void setVerbose(bool verbose) {
    state().verbose = verbose;
}

void deliverPending() {
    std::vector<LogLine> lines;
    {
        // The listeners run after the lock is released: one that logs re-enters `write`, which
        // takes the same lock. Its line waits for the next call.
        const std::scoped_lock lock(state().pendingLock);
        lines.swap(state().pending);
    }
    for (const LogLine& line : lines) deliver(line);
}

void forgetPrintedExceptions() {
    const std::scoped_lock lock(state().printedLock);
    state().printedExceptions.clear();
}

std::string_view nameOf(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Unknown";
}

}  // namespace Engine::Log
