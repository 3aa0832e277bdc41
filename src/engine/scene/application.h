/// The running program: where its files are, how it was started, and the loop that paces its frames.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Engine {

/// Set by the host before the first scene loads.
struct HostSettings {
    std::string packagePath;         // absolute, without a closing "/": the application data path
    std::string persistentDataPath;  // likewise
    std::string identifier = "com.tarvik.pemarin";
    std::string version = "1.0.0";
    bool headless = true;
    bool fast = false;  // frames do not wait for the wall clock, and local loads take a fixed number of them
};

enum class LoadingPriority { Normal, High };
enum class ScreenSleep { Never, SystemSetting };

/// What the game asks of the platform; whoever can honour a wish reads it here.
struct PlatformWishes {
    std::int32_t targetFrameRate = 60;
    bool runInBackground = true;
    ScreenSleep screenSleep = ScreenSleep::Never;
    LoadingPriority loadingPriority = LoadingPriority::Normal;
};

namespace Application {

HostSettings& host();
PlatformWishes& wishes();

/// The package's read-only content folder, without a closing "/".
std::string streamingAssetsPath();

/// Runs frames until `quit`, a termination signal or the frame limit, and answers the exit status. A SIGINT, SIGTERM or
/// SIGHUP ends the run after its frame; another one, half a second or more after the first, kills the program at once.
/// A SIGHUP that the program was started ignoring, as under nohup, stays ignored.
int run(std::optional<std::int64_t> frameLimit = std::nullopt);
/// Has a signal before `run` end the run in the same way, at its first frame, rather than kill the program.
void endOnTerminationSignals();

/// The running frame is finished first. The first status that is not 0 holds, and after a termination signal none.
void quit(int status = 0);
bool isQuitting();
/// A termination signal has come, to whichever thread, so the run ends after this frame.
bool isTerminating();
/// A termination signal has come and the frames have not stopped for it yet: the rest of this frame is the signal's.
/// What runs after the frames, such as the destruction of the scene objects, is not.
bool isInTerminatedFrame();

/// Run by the handler of the first termination signal as well, on the main thread and between any two of its
/// instructions, so it may only do what is safe in a signal handler. The run ends after that frame all the same, and
/// `isTerminating` holds already: a signal that came to another thread is passed on to the main one, where it may land
/// a little later.
void onTerminationSignal(void (*interrupt)());

/// For what leaves the run waiting for ever, such as a scene that never comes. Without a window nobody could step in,
/// so the reason goes to standard error and the run ends with status 1; a window stays open for the player.
void quitIfHeadless(std::string_view reason);

/// Forgets what the last run did: its quit, status, termination signal, pause and released wall-clock holds, and the
/// platform wishes. The host settings stay. For the next game in the same process, after `World::shutdown`.
void reset();

/// Tells the components; frames then stand still unless the game runs in the background.
void setPaused(bool paused);
bool isPaused();

/// Raised with the new state before the components hear of it.
Event<bool>& pauseChanged();

}  // namespace Application

/// While one exists, a fast run follows the wall clock, so that time-outs give a server its due. Letting one go starts
/// the next frame at once. Any thread may hold one.
class WallClockHold {
public:
    WallClockHold();
    WallClockHold(const WallClockHold&) = delete;
    WallClockHold& operator=(const WallClockHold&) = delete;
    ~WallClockHold();
};

}  // namespace Engine
