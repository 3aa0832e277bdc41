#include "engine/scene/application.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

struct State {
    HostSettings host;
    PlatformWishes wishes;
    Event<bool> pauseChanged;
    bool paused = false;
    bool quitting = false;
    bool framesOver = false;
    int status = 0;

    std::mutex holdLock;
    std::condition_variable holdReleased;
    int holds = 0;
    bool aHoldWasReleased = false;
};

State& state() {
    // Never destroyed: a background thread may let its hold go while the process exits.
    static State& instance = *new State;
    return instance;
}

// `timeout` sends its signal twice at once, to the program and to its process group: that is one request.
constexpr std::int64_t kSameRequestNanoseconds = 500'000'000;

// SIGHUP is what a terminal sends when it is closed.
constexpr int kTerminationSignals[] = {SIGINT, SIGTERM, SIGHUP};

// What the handlers read or write, on whichever thread each one runs. The frame loop reads the first.
std::atomic<std::int64_t> firstSignalAt = 0;  // nanoseconds of the monotonic clock; 0 before any termination signal
// The first signal came to another thread, and is on its way to the main one.
std::atomic<bool> interruptionOwed = false;
std::atomic<void (*)()> terminationInterrupt = nullptr;
pthread_t mainThread;

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

void interruptScripts() {
    if (const auto interrupt = terminationInterrupt.load()) interrupt();
}

/// A signal that this process sent to one of its threads, as the handler passes the first one on.
bool isForwarded(const siginfo_t& info) {
    return info.si_code == SI_TKILL && info.si_pid == getpid();
}

/// Only what is safe in a signal handler.
void handleTerminationSignal(int number, siginfo_t* info, void*) {
    const int savedErrno = errno;
    const std::int64_t now = monotonicNanoseconds();
    const bool onMainThread = pthread_equal(pthread_self(), mainThread) != 0;
    std::int64_t first = 0;
    // The first request is settled here, on whatever thread it came to, before anything else happens: whatever the
    // main thread does after it, such as quitting with a status, finds the run ending.
    if (firstSignalAt.compare_exchange_strong(first, now)) {
        if (onMainThread) {
            interruptScripts();
        } else {
            // Any thread may get a signal that is sent to the process, but the scripts run on the main one.
            interruptionOwed = true;
            pthread_kill(mainThread, number);
        }
    } else if (onMainThread && interruptionOwed.exchange(false)) {
        interruptScripts();
    } else if (!isForwarded(*info) && now - first >= kSameRequestNanoseconds) {
        // A second request kills, should the first one not have been enough.
        std::signal(number, SIG_DFL);
        std::raise(number);
    }
    errno = savedErrno;
}

void quitOnTerminationSignals() {
    static_assert(decltype(firstSignalAt)::is_always_lock_free && decltype(interruptionOwed)::is_always_lock_free &&
                  decltype(terminationInterrupt)::is_always_lock_free);
    mainThread = pthread_self();
    struct sigaction action{};
    action.sa_sigaction = &handleTerminationSignal;
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    // Each signal waits while the handler runs on that thread, so that it cannot interrupt a first request halfway.
    sigemptyset(&action.sa_mask);
    for (const int number : kTerminationSignals) sigaddset(&action.sa_mask, number);
    for (const int number : kTerminationSignals) {
        struct sigaction previous{};
        sigaction(number, nullptr, &previous);
        // nohup starts the program with SIGHUP ignored, and means it to stay so.
        const bool ignored = (previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN;
        if (number != SIGHUP || !ignored) sigaction(number, &action, nullptr);
    }
}

/// Decides when the next frame begins and how much time it covers.
class FramePacer {
public:
    double awaitNextFrame() {
        const Duration frame(1.0 / std::max(state().wishes.targetFrameRate, 1));
        const auto due = frameStart_ + std::chrono::duration_cast<Clock::duration>(frame);
        bool onWallClock = true;
        if (state().host.fast)
            onWallClock = awaitHolds(due);
        else
            std::this_thread::sleep_until(due);

        const auto previous = std::exchange(frameStart_, Clock::now());
        return (onWallClock ? Duration(frameStart_ - previous) : frame).count();
    }

private:
    /// False when nobody holds the run to the wall clock, or has done so during the last frame.
    static bool awaitHolds(Clock::time_point due) {
        std::unique_lock lock(state().holdLock);
        if (state().holds == 0 && !state().aHoldWasReleased) return false;
        state().holdReleased.wait_until(lock, due, [] { return state().aHoldWasReleased; });
        state().aHoldWasReleased = false;
        return true;
    }

    Clock::time_point frameStart_ = Clock::now();
};

}  // namespace

namespace Application {

HostSettings& host() {
    return state().host;
}
PlatformWishes& wishes() {
    return state().wishes;
}
std::string streamingAssetsPath() {
    return host().packagePath;
}

int run(std::optional<std::int64_t> frameLimit) {
    quitOnTerminationSignals();
    FramePacer pacer;
    for (std::int64_t frames = 0; !isQuitting() && frames != frameLimit; ++frames)
        World::runFrame(pacer.awaitNextFrame());
    state().framesOver = true;
    return state().status;
}

void endOnTerminationSignals() {
    quitOnTerminationSignals();
}

void quit(int status) {
    state().quitting = true;
    // The signal interrupts whatever script runs, and what fails after it in that frame is its doing.
    if (state().status == 0 && !isTerminating()) state().status = status;
}

void quitIfHeadless(std::string_view reason) {
    if (!host().headless) return;
    fmt::print(stderr, "{}\n", printable(reason));
    quit(EXIT_FAILURE);
}

bool isQuitting() {
    return state().quitting || isTerminating();
}

bool isTerminating() {
    return firstSignalAt.load() != 0;
}

bool isInTerminatedFrame() {
    return isTerminating() && !state().framesOver;
}

void onTerminationSignal(void (*interrupt)()) {
    terminationInterrupt.store(interrupt);
}

void setPaused(bool paused) {
    if (paused == std::exchange(state().paused, paused)) return;
    Log::guarded([paused] { pauseChanged().raise(paused); });
    for (const SceneObject* root : World::roots())
        for (Component* component : root->findComponentsBelow<Component>())
            if (component->isActive()) Log::guarded([=] { component->OnApplicationPause(paused); });
}

void reset() {
    state().wishes = {};
    state().paused = false;
    state().quitting = false;
    state().framesOver = false;
    state().status = 0;
    {
        // A hold that the last game let go says nothing about the next one's first frame.
        const std::scoped_lock lock(state().holdLock);
        state().aHoldWasReleased = false;
    }
    interruptionOwed = false;
    firstSignalAt = 0;
    terminationInterrupt.store(nullptr);
}

bool isPaused() {
    return state().paused;
}
Event<bool>& pauseChanged() {
    return state().pauseChanged;
}

}  // namespace Application

WallClockHold::WallClockHold() {
    const std::scoped_lock lock(state().holdLock);
    ++state().holds;
}

WallClockHold::~WallClockHold() {
    const std::scoped_lock lock(state().holdLock);
    --state().holds;
    state().aHoldWasReleased = true;
    state().holdReleased.notify_all();
}

}  // namespace Engine
