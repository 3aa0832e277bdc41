/*
 * Checks that frames in which a hundred objects turn, wait in a routine and get an empty callback
 * allocate nothing.
 */
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "targets.h"

namespace {

using namespace Engine;

struct Idler final : Component {
    void OnStart() override { startRoutine(idle()); }
    void OnPhysicsStep() override { transform().rotate(kUp, 1.0f); }
    void OnFrame() override {}

    static Routine idle() {
        for (;;) co_yield Seconds{0.1};
    }
};

void measureIdleFrame() {
    for (int i = 0; i < 100; ++i) SceneObject::create("idler").addComponent<Idler>();
    // These frames go uncounted, because starting the components and their routines may allocate.
    Testing::runFrames(2);
    const auto allocations = Bench::allocationsOf([] { Testing::runFrames(100); });
    Bench::atMost("idle frames: allocations", static_cast<double>(allocations), 0);
}

}  // namespace

BENCH_GROUP(frame, measureIdleFrame);
