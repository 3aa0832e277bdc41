/// The active scene and the loading of the next one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/data_node.h"
#include "engine/scene/operation.h"

namespace Engine {

/// Names one load of a scene: loading the same scene again gives another handle.
struct SceneHandle {
    std::int32_t id = 0;
    std::string name;

    bool operator==(const SceneHandle&) const = default;
};

class SceneLoad final : public Operation {
public:
    bool isDone() const override { return done; }

    bool done = false;
    /// The file was malformed; that has been logged, and the old scene stays.
    bool failed = false;
};

namespace Scenes {

/// Gives the content of the scene with this name, or nothing when it knows none. It may throw on a malformed file.
using Finder = std::function<std::optional<DataNode>(std::string_view name)>;
void setFinder(Finder finder);

const SceneHandle& active();

/// Builds the new scene, destroys every object that is not kept across scenes, runs the new components' `OnCreate` in
/// the order of the file, and raises `changed`. Malformed content is an error that leaves the old scene as it is.
void load(std::string name, const DataNode& content);

/// The same with the finder's scene; an unknown name is an error.
void load(std::string name);

/// The same at the start of the next frame. Null, after logging an error, when the scene is unknown or unreadable.
std::shared_ptr<const SceneLoad> loadAsync(std::string name);
std::shared_ptr<const SceneLoad> loadAsync(std::string name, DataNode content);

/// The previous and the new active scene.
Event<const SceneHandle&, const SceneHandle&>& changed();

}  // namespace Scenes
}  // namespace Engine
