/*
 * Drives the sample game from inside the test process with simulated clicks and keys, and checks
 * the state that follows. The fixture launches the sample before each test and afterwards requires
 * that no error was logged, so an unexpected error fails a test whose own checks pass. Input is
 * posted first and frames are run afterwards, because the game reacts only as its frames advance.
 */
#include <gmock/gmock.h>

#include "engine/scene/application.h"
#include "framework/launch/project_manager.h"
#include "support/log_capture.h"
#include "support/sample.h"
#include "support/ui_screen.h"

namespace Testing {
namespace {

using namespace Tarvik;

struct SampleMenu : testing::Test {
    void SetUp() override { launchSample(); }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    LogCapture log;
};

void pressBack() {
    Input::post(KeyEvent{Key::Escape, true});
    Input::post(KeyEvent{Key::Escape, false});
    runFrames(2);
}

TEST_F(SampleMenu, ComesBackAfterAReloginAndARestart) {
    const std::pair<const char*, RunState> buttons[] = {{"Re-login", RunState::RunState_ReLogin},
                                                        {"Restart", RunState::RunState_ReStart}};
    for (const auto& button : buttons) {
        // Held across the click to tell the old menu from the new one. The reference tests false
        // once its object is destroyed, so a menu that never went away cannot satisfy the second
        // wait.
        const Ref<SceneObject> before = SceneObject::find("/Menu");
        clickOn(button.first);
        ASSERT_TRUE(runUntil([&] { return ProjectManager::m_RunState == button.second; }, 1)) << button.first;
        ASSERT_TRUE(runUntil([&] { return !before && SceneObject::find("/Menu"); })) << button.first;
        runFrames(2);
    }
}

TEST_F(SampleMenu, HearsOfAPauseAndQuitsOnASecondBack) {
    Application::setPaused(true);
    Application::setPaused(false);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("The menu is paused")));

    pressBack();
    // Three seconds are too long for two presses to count as a pair, so the second press starts a
    // new one and the third, which follows at once, quits.
    runSeconds(3);
    pressBack();
    EXPECT_FALSE(Application::isQuitting());
    pressBack();
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(SampleMenu, IsShieldedByTheMessageBoxUntilThatIsAnswered) {
    std::string answers;
    for (const char* button : {"Button_quxiao", "Button_queding"}) {
        ProjectManager::Instance->ShowPopBox(
            {"Title", "Content", /*isSingle=*/false, [&] { answers += "right "; }, [&] { answers += "left "; }});
        runFrames();
        // The box must swallow this click. The run state at the end shows that neither round
        // started a restart.
        clickOn("Restart");
        clickOn(button);
        EXPECT_EQ(SceneObject::find("Tanchuang_tishiView"), nullptr);
    }
    // The first round answers with Button_quxiao, which runs the last callback, and the second
    // with Button_queding, which runs the one before it.
    EXPECT_EQ(answers, "left right ");
    EXPECT_EQ(ProjectManager::m_RunState, RunState::RunState_Run);
}

}  // namespace
}  // namespace Testing
