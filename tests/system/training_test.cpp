/*
 * Plays the sample's training screen through in the test process, first paused and then to its
 * end, reading progress from the status text and positions from the scene.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/sample.h"

namespace Testing {
namespace {

using namespace Engine;

std::string status() {
    return SceneObject::find("/Training/Status")->findComponentBelow<Text>()->text();
}

// Gives null unless there is exactly one player, so callers must check it wherever the scene may
// be changing.
Transform* runner() {
    const Transform& players = SceneObject::find("/Players")->transform();
    return players.childCount() == 1 ? &players.child(0) : nullptr;
}

TEST(SampleTraining, PausesResumesAndCountsExercisesThatGoRoundTheCones) {
    launchSample();
    const LogCapture log;
    clickOn("Training");
    ASSERT_TRUE(runUntil([] { return SceneObject::find("/Training/Status") != nullptr; }));
    runSeconds(3);

    clickOn("Pause");
    // Paused time must leave the position exactly equal, even after twenty seconds.
    const Vector3 pausedAt = runner()->position();
    runSeconds(20);
    EXPECT_EQ(runner()->position(), pausedAt);
    EXPECT_EQ(status(), "1 / 3   Slalom\nGoals: 0");

    clickOn("Pause");
    // The smallest distance between the runner and any cone, sampled until the exercises are done.
    // Staying above 2 shows that the runner went round the cones and not through them.
    float nearest = 100;
    EXPECT_TRUE(runUntil([&] {
        for (const Transform* cone : SceneObject::find("/Cones")->transform().children())
            if (runner()) nearest = std::min(nearest, distance(runner()->position(), cone->position()));
        return status().starts_with("Well done!");
    }));
    EXPECT_EQ(status(), "Well done!\nGoals: 3");
    EXPECT_GT(nearest, 2);
    EXPECT_TRUE(runUntil([] { return SceneObject::find("/Menu") != nullptr; }, 5));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
