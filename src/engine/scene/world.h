/// The frame: who is called, and in what order.
#pragma once

#include <functional>
#include <vector>

namespace Engine {

class SceneObject;

/// The places in a frame where the engine's other rooms do their work, in the order in which they come.
enum class Phase {
    Input,
    Messages,  // from the native layer and from background threads
    Loading,
    // Pending starts. Then, for each physics step that is due, `OnPhysicsStep` and:
    Trees,
    Physics,
    // Routines that wait for a step. After the last step, `OnFrame`, routines, and:
    Tweens,
    Animation,
    // `OnLateFrame`, and:
    Audio,
    Layout,
    Draw,
    // Deferred destruction, and the release of destroyed objects' memory.
};

namespace World {

/// Runs one frame that takes this much real time. While the application is paused, only `Phase::Input` runs.
void runFrame(double realSeconds);

/// Adds work to every frame until `shutdown`. What it throws is logged.
void every(Phase phase, std::function<void()> work);

/// Adds work to every frame unless `joined` says that it is there already, and sets it; `shutdown` takes the work away
/// and clears the flag. For a room that joins the frame when it is first needed.
void join(Phase phase, bool& joined, std::function<void()> work);

/// Runs once, in the next `Phase::Messages`. Any thread may call it.
void post(std::function<void()> work);

/// The objects without a parent, in the order they became so.
std::vector<SceneObject*> roots();

/// Destroys every object, then runs what `atShutdown` was given, last first. The frame is then as the process began
/// it: it holds no work, and the clocks, the application's run and the log's record of the exceptions it has shown
/// start again, so that a room that keeps work in the frame or state of its own joins again when it is next needed.
void shutdown();
void atShutdown(std::function<void()> work);
/// The same, unless `due` says that it will run already; it says so until then. For work that each game needs once.
void atShutdown(bool& due, std::function<void()> work);

}  // namespace World
}  // namespace Engine
