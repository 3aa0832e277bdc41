/*
 * Replaces the active scene, either at once or through a posted call. Every way of loading ends in
 * the load() that takes content, which builds the new objects before it destroys the old ones. The
 * finder, the active handle and the `changed` event live in one shared state.
 */
#include "engine/scene/scenes.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/world.h"

namespace Engine::Scenes {
namespace {

struct State {
    Finder finder;
    SceneHandle active;
    Event<const SceneHandle&, const SceneHandle&> changed;
};

State& state() {
    // Constructed on first use, so it does not depend on the initialisation order of other static
    // objects.
    static State instance;
    return instance;
}

DataNode contentOf(const std::string& name) {
    // Having no finder set is treated like an unknown name.
    std::optional<DataNode> content = state().finder ? state().finder(name) : std::nullopt;
    if (!content) throw Error("the scene \"{}\" is neither built in nor in an open bundle", name);
    return *std::move(content);
}

}  // namespace

void setFinder(Finder finder) {
    state().finder = std::move(finder);
}
const SceneHandle& active() {
    return state().active;
}
Event<const SceneHandle&, const SceneHandle&>& changed() {
    return state().changed;
}

void load(std::string name, const DataNode& content) {
    content.allowOnly({"objects"});
    ObjectBuilder builder;
    // Malformed content throws here, before the old scene has been touched.
    builder.read(content["objects"].items());

    for (SceneObject* root : World::roots())
        if (!root->isKeptAcrossScenes()) root->destroyNow();

    // The id rises with each load, so loading "Menu" twice gives handles that compare unequal.
    const SceneHandle next{active().id + 1, std::move(name)};
    // Set before wake(), so that the new components already see their own scene as the active one.
    const SceneHandle previous = std::exchange(state().active, next);
    builder.wake();
    // Listeners get the local copies, which keep their values even if a listener loads yet another
    // scene. A listener that throws is logged and does not make the load fail.
    Log::guarded([&] { changed().raise(previous, next); });
}

void load(std::string name) {
    const DataNode content = contentOf(name);
    load(std::move(name), content);
}

std::shared_ptr<const SceneLoad> loadAsync(std::string name) {
    std::optional<DataNode> content;
    // The content is fetched now, so an unknown name shows at once as null. Errors in building the
    // objects appear later, in `failed`.
    if (!Log::guarded([&] { content = contentOf(name); })) return nullptr;
    return loadAsync(std::move(name), *std::move(content));
}

std::shared_ptr<const SceneLoad> loadAsync(std::string name, DataNode content) {
    auto operation = std::make_shared<SceneLoad>();
    // The call shares ownership of the operation, so the caller may drop its pointer.
    World::post([operation, name = std::move(name), content = std::move(content)] {
        operation->failed = !Log::guarded([&] { load(name, content); });
        // Set last, and after a failure too: whoever sees `done` can rely on `failed`.
        operation->done = true;
    });
    return operation;
}

}  // namespace Engine::Scenes
