#include <cstdlib>

#include "engine/core/error.h"
#include "engine/graphics/window.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/sample.h"
#include "targets.h"

namespace {

using namespace Engine;

/// A whole frame of the sample's menu. Reading the pixels back is what makes the renderer finish inside the timing.
void measureMenu() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", /*overwrite=*/1);
    Testing::launchSample();
    if (!SceneObject::find("/Menu")) throw Error("the sample shows no menu");

    const double seconds = Bench::secondsPerCall([] {
        Testing::runFrames();
        Window::capture();
    });
    Bench::atMost("menu on the software renderer / frame", seconds / Testing::kFrame, 1.0 / 3.0);
}

}  // namespace

BENCH_GROUP(menu, measureMenu);
