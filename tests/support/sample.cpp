/*
 * Launches the packed sample in the test's own world and clicks on its UI. launchSample points the
 * host at the built package, loads the settings and then the start scene, and runs frames until
 * the project manager reports that it runs.
 */
#include "support/sample.h"

#include "app/deployment.h"
#include "engine/core/error.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/config/app_const.h"
#include "framework/launch/project_manager.h"
#include "support/paths.h"
#include "support/ui_screen.h"

namespace Testing {

using namespace Tarvik;

void launchSample() {
    Application::host().packagePath = buildPath("package");
    Application::host().headless = false;
    // The sample's settings switch the update off; the test's end puts it back.
    World::atShutdown([updateMode = AppConst::UpdateMode] { AppConst::UpdateMode = updateMode; });
    Deployment deployment;
    // The settings come before the scene, since the start scene's name is read from the deployment
    // they fill.
    deploymentSettings(deployment).load(buildPath("package/settings.json"));
    Scenes::load(deployment.startScene);
    if (!runUntil([] { return ProjectManager::m_RunState == RunState::RunState_Run; }))
        throw Error("the sample did not launch");
    runFrames();
}

void clickOn(std::string_view nameOrPath) {
    SceneObject* object = SceneObject::find(nameOrPath);
    const Canvas* canvas = object ? Canvas::above(object->transform()) : nullptr;
    if (!canvas) throw Error("no canvas shows \"{}\"", nameOrPath);
    const RectTransform& rect = RectTransform::of(*object);
    // The middle goes from the rectangle's own space to the world and then to the screen, so the
    // object's transform counts.
    clickAt(canvas->worldToScreen(rect.transformPoint({rect.rect().center(), 0.0f})));
}

}  // namespace Testing
