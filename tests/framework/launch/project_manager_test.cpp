/*
 * Drives whole launches of a small game and checks how the project manager runs, fails, restarts
 * and ends. A test prepares scripts and server answers first, then starts the game and runs frames
 * until a state or a message box appears. Run state, launch error and manager handles are static
 * and so shared by all games in the process. The box is read and pressed through scene paths, as a
 * player would meet it.
 */
#include "framework/launch/project_manager.h"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/lua/state.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "framework/config/app_const.h"
#include "framework/launch/text_readers.h"
#include "framework/scripting/lua_manager.h"
#include "framework/util/lua_helper.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/restored.h"
#include "support/small_game.h"
#include "ui/effects/show_fps.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

class Controller : public testing::Test {
protected:
    // A default script that does nothing; a test that needs another one sets it before launching.
    Controller() { game.script("function OnReady() end"); }

    void launch() {
        game.startHere();
        // A fatal assertion needs a function returning void, and a failure ends only this helper,
        // not the calling test.
        ASSERT_TRUE(waitUntil(isRunning));
    }

    static bool isRunning() { return ProjectManager::m_RunState == RunState::RunState_Run; }
    // Gives null for a part that is not there, which the tests use to check that a button is
    // hidden.
    static SceneObject* boxPart(const std::string& path) { return SceneObject::find("center/chuangkou/" + path); }
    static bool isBoxShown() { return boxPart("Text_biaoti") != nullptr; }
    static std::string boxContent() { return ProjectManager::Instance->popBox().content_text->text(); }
    // The part is dereferenced unchecked, so the box must already be open with that button
    // showing.
    static void press(const std::string& name) { boxPart("Button_Grid/" + name)->requireComponent<Button>().click(); }

    SmallGame game;
};

TEST_F(Controller, ForwardsKeysAndPausesToTheCallbacksOfTheLatestReport) {
    game.script(R"(
        function OnReady() end
        function Game.OnPressBack() Util.Log("back") end
        function Game.OnApplicationPause(paused) Util.Log(paused) end
        function Game.OnPressEnd() Util.Log("end") Util.OnLuaGameInitOK({OnPressBack = 5}) end)");
    launch();
    // A second manager must not forward events again; otherwise each line below would appear
    // twice.
    SceneObject::create("Second").addComponent<ProjectManager>();

    const LogCapture log;
    Application::setPaused(true);
    Application::setPaused(false);
    for (const Key key : {Key::Escape, Key::End, Key::Escape, Key::End}) {
        Input::post(KeyEvent{key, true});
        Input::post(KeyEvent{key, false});
        runFrames(3);
    }
    // The first End replaces the callbacks with a table that has no OnPressEnd and a number as
    // OnPressBack. The second Escape and End therefore do nothing and log nothing, not even an
    // error.
    EXPECT_THAT(log.lines, ElementsAre("true", "false", "back", "end"));
}

TEST_F(Controller, RunsOneDeferredActionInEachFrame) {
    launch();
    const LogCapture log;
    ProjectManager::Instance->queues.push([] { throw Error("first"); });
    ProjectManager::Instance->queues.push([] { Log::info("second"); });

    runFrames();
    // The throwing action is logged and uses up its frame; the next one still runs a frame later.
    EXPECT_THAT(log.lines, ElementsAre("first"));
    runFrames();
    EXPECT_THAT(log.lines, ElementsAre("first", "second"));
}

TEST_F(Controller, ShowsTheButtonsThatAQuestionNeeds) {
    launch();
    std::string answers;
    ProjectManager::Instance->ShowPopBox({.rightCallBack = [&] {
        answers += "right ";
        // Opens a new box from inside the callback of the old one, so closing the old box must not
        // take the new one with it.
        ProjectManager::Instance->ShowPopBox({.isSingle = false, .leftCallBack = [&] { answers += "left"; }});
    }});
    EXPECT_EQ(boxPart("Button_Grid/Button_quxiao"), nullptr);
    EXPECT_EQ(ProjectManager::Instance->popBox().rightBtn_text->text(), "确定 OK");

    press("Button_queding");
    EXPECT_EQ(boxPart("ditu/Button_guanbi"), nullptr);
    press("Button_quxiao");
    EXPECT_EQ(answers, "right left");
    EXPECT_FALSE(isBoxShown());
}

TEST_F(Controller, AFailedLaunchWaitsForItsQuitButton) {
    game.answerConfigWith("{}");
    game.startHere();
    ASSERT_TRUE(waitUntil(isBoxShown));
    // Time alone must not end a failed launch; it is the button that makes run() return 1.
    runSeconds(5);
    EXPECT_EQ(ProjectManager::m_RunState, RunState::RunState_Start);
    EXPECT_FALSE(Application::isQuitting());

    press("Button_queding");
    EXPECT_EQ(Application::run(), 1);
}

TEST_F(Controller, AScriptThatAllocatesWithoutEndFailsTheLaunchAndLetsGoOfWhatItHeld) {
    game.script("function OnReady() local t = {} while true do t[#t + 1] = string.rep('x', 1e5) .. #t end end");
    game.startHere();
    ASSERT_TRUE(runUntil([] { return LuaHelper::GetLuaManager() != nullptr; }));
    LuaState& lua = *LuaHelper::GetLuaManager()->GetLuaState();
    // The bound can be set only once the Lua manager exists, and has to be in place before OnReady
    // fills the memory.
    lua.setMemoryBound(std::size_t{16} << 20);

    ASSERT_TRUE(waitUntil(isBoxShown));
    EXPECT_THAT(boxContent(), AllOf(HasSubstr("went wrong at step 999."),
                                    ContainsRegex(R"(Logic/Game\.lua:[0-9]+: not enough memory: scripts may hold at )"
                                                  R"(most 16 MiB$)")));
    // The count is in KiB, so less than 4 MiB of the 16 is still held: the table was local to the
    // failed call and could be collected.
    EXPECT_LT(lua.doString("return collectgarbage('count')").at(0).number(), 4096);
    press("Button_queding");
    EXPECT_EQ(Application::run(), 1);
}

TEST_F(Controller, AGameWhoseScriptsKeepWhatTheyTookPastTheBoundEndsAsAFailedScriptEndsIt) {
    game.script(R"(
        function OnReady() end
        function Game.OnPressBack() Kept = {} while true do Kept[#Kept + 1] = {} end end
        function Game.OnDestroy() Util.Log("destroyed with " .. #Kept) end)");
    launch();
    LuaHelper::GetLuaManager()->GetLuaState()->setMemoryBound(std::size_t{16} << 20);

    const LogCapture log;
    Input::post(KeyEvent{Key::Escape, true});
    Input::post(KeyEvent{Key::Escape, false});
    // The table Kept is global, so unlike a local one it outlives the error and its memory cannot
    // be won back. The keys are posted beforehand because run() drives the frames itself.
    EXPECT_EQ(Application::run(), 1);
    World::shutdown();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Lua cannot go on"),
                                        ContainsRegex(R"(Logic/Game\.lua:[0-9]+: not enough memory: scripts may hold )"
                                                      R"(at most 16 MiB)")));
    // The scripts still get their OnDestroy call, although the state had reached its bound.
    EXPECT_THAT(log.lines, Contains(HasSubstr("destroyed with ")));
}

TEST_F(Controller, AFailedGameLeavesNothingThatStopsTheNextOneInTheProcess) {
    game.answerConfigWith("{}");
    game.startHere();
    ASSERT_TRUE(waitUntil(isBoxShown));
    // Ends the first game with its box still open; the next one must start without that box and
    // without the static launch error.
    World::shutdown();

    SmallGame next;
    next.script("function OnReady() end");
    next.startHere();
    ASSERT_TRUE(waitUntil(isRunning));
    EXPECT_FALSE(isBoxShown());
    EXPECT_FALSE(Startup::m_LaunchError);
}

TEST_F(Controller, AStoreUpdateQuitsByItselfInDevelopmentMode) {
    game.configure(R"("NeedUpdateApp": "1")");
    launch();
    EXPECT_TRUE(isBoxShown());
    EXPECT_FALSE(Application::isQuitting());

    // The box alone does not quit. With DebugMode on, a single frame is enough.
    const Restored debugMode(AppConst::DebugMode, true);
    runFrames();
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(Controller, TheRetryButtonAsksTheServerAgain) {
    game.answerConfigWith("", 500);
    game.startHere();
    ASSERT_TRUE(waitUntil(isBoxShown));
    EXPECT_THAT(boxContent(), HasSubstr("500"));

    // The server has to answer properly before the press, since the press sends the new request.
    game.configure();
    press("Button_queding");
    EXPECT_TRUE(waitUntil(isRunning));
    // Counts both rounds together, the requests that got a 500 and those after the press.
    EXPECT_EQ(game.server.requests(SmallGame::kConfigPath).size(), 4u);
}

TEST_F(Controller, AStalledFetchMovesOnAndWaitsLongerEachTimeRound) {
    launch();
    game.server.stall("/");
    LaunchAssist::ReadWebFileText fetch;
    Startup::Launch_StartCoroutine(fetch.Do({game.server.url("/a/"), game.server.url("/b/")}, "text", true));

    const double start = Time::now();
    ASSERT_TRUE(runUntil(isBoxShown));
    // 5 seconds for the first address, 5 for the second, then 10 when the first comes round again,
    // which makes 20 before the box.
    EXPECT_NEAR(Time::now() - start, 5 + 5 + 10, 0.2);
    EXPECT_THAT(boxContent(), HasSubstr("timed out"));

    // The first address still stalls, so the text can come only from the second.
    game.server.reply("/b/", "at last");
    press("Button_queding");
    runSeconds(5);
    ASSERT_TRUE(waitUntil([&] { return fetch.isDone(); }));
    EXPECT_EQ(fetch.text, "at last");
}

TEST_F(Controller, OnlyTheLaunchAndARestartPauseAFrameBeforeTheirFirstStep) {
    std::vector<std::pair<std::int64_t, std::string>> logged;
    // Declared after the vector it writes to and so destroyed before it; lines logged while the
    // game is torn down no longer reach it.
    const Subscription listening =
        Log::lineWritten().subscribe([&](const LogLine& line) { logged.emplace_back(Time::frameCount(), line.text); });
    launch();
    ProjectManager::Instance->Restart();
    // This wait would end at once if Restart() had not already left the running state.
    ASSERT_TRUE(runUntil(isRunning));
    ProjectManager::Instance->Relogin();
    ASSERT_TRUE(runUntil(isRunning));

    const auto frameOf = [&logged](std::string_view start) {
        const auto line =
            std::ranges::find_if(logged, [&](const auto& entry) { return entry.second.starts_with(start); });
        // A missing first step gives -1, which makes the difference below negative and fails the
        // check, as no case expects that.
        return line == logged.end() ? std::int64_t{-1} : line->first;
    };
    const struct {
        const char* begun;
        const char* firstStep;
        std::int64_t pause;  // frames
    } cases[] = {
        {"开始启动游戏……", "launchStep:10...", 1},
        {"开始重启……", "launchStep:(420)", 1},
        {"开始重新登陆……", "launchStep:(220)", 0},
    };
    for (const auto& [begun, firstStep, pause] : cases) {
        ASSERT_NE(frameOf(begun), -1) << begun;
        EXPECT_EQ(frameOf(firstStep) - frameOf(begun), pause) << begun;
    }
}

TEST_F(Controller, TheFrameCounterAndTheLastingManagersSurviveARestart) {
    const Restored showLogger(AppConst::IsShowLogger, true);
    launch();
    // A copy, so it keeps the handles from before the restart: one that reads false afterwards
    // belonged to a manager that is gone, even if a new one took its place.
    const Managers before = Managers::current();

    ProjectManager::Instance->Restart();
    ASSERT_TRUE(runUntil(isRunning));
    EXPECT_TRUE(before.m_ObjectPoolManage && before.m_LoggerManager && before.m_FingerManager);
    EXPECT_FALSE(before.m_LuaManager || before.m_ResourceManager || before.m_NetworkManager);
    EXPECT_NE(ProjectManager::GetTrans().sceneObject().findComponent<ShowFPS>(), nullptr);
}

}  // namespace
}  // namespace Tarvik
