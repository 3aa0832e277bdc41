/*
 * Checks what survives when a running game logs in again or restarts, and what must not. A shared
 * script lives twice: its first life leaves a global, scene objects, a click handler, a timer and
 * a coroutine behind and then calls the request under test, and its second life prints what it
 * still finds. The object "Lasting" tells the script which life it is in. Each test puts its own
 * request in front of that script and compares the output.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "support/small_game.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The first interpreter leaves its functions wherever something outlives it, and then runs `ask`.
constexpr char kTwoLives[] = R"(
    local controller = ProjectManager.Instance
    function Game.OnStop(restart) print("stop", restart) end

    local function leaveTraces()
        leftOver = true
        Engine.SceneObject("Temporary", ProjectManager.GetTrans_ReLoginReset())
        Engine.SceneObject("UntilRestart", ProjectManager.GetTrans_ReStartReset())
        local button = Engine.SceneObject("Lasting", ProjectManager.GetTrans())
        Util.AddClick(button, Game, function() print("stale click") end)
        Util.WaitTimeToCallback(5, Game, function() print("stale timer") end)
        Engine.Routine.start(function() coroutine.yield(Engine.Seconds(5)) print("stale routine") end)
    end

    function Game.OnPointClick(object, owner, handler) if handler then handler() end end

    function OnReady(_, _, _, relogin)
        if not Engine.SceneObject.find("Lasting") then
            leaveTraces()
            return Util.WaitTimeToCallback(0.5, Game, function() ask(controller) end)
        end
        print("again", relogin, leftOver, Engine.SceneObject.find("Temporary") ~= nil,
              Engine.SceneObject.find("UntilRestart") ~= nil, UpdateView.Instance ~= nil)
        Engine.SceneObject.find("Lasting"):findComponent("Button"):click()
        Util.WaitTimeToCallback(10, Game, function()
            print(ProjectManager.m_RunState == RunState.RunState_Run)
            Util.QuitGame()
        end)
    end
)";

// The "again" line shows in turn the relogin flag, the old global (gone), "Temporary" (gone),
// "UntilRestart" (kept) and the update view (there). The last "true" is printed ten seconds later,
// so the stale timer and routine, due after five, would have shown up before it, as would the
// stale click.
constexpr char kReloggedIn[] = "stop\tfalse\nagain\ttrue\tnil\tfalse\ttrue\ttrue\ntrue\n";
// A restart differs in three places: OnStop gets true, the relogin flag is false and
// "UntilRestart" is gone too.
constexpr char kRestarted[] = "stop\ttrue\nagain\tfalse\tnil\tfalse\tfalse\ttrue\ntrue\n";

// The request becomes a local function ahead of the shared script in the same chunk, which is how
// the timer in the first life can call it.
std::string twoLives(const std::string& request) {
    return "local function ask(controller) " + request + " end" + kTwoLives;
}

// The requests come from a timer, from inside loading callbacks and several at once. When a
// relogin and restarts are asked for together the restart wins, and "stop" is still printed only
// once.
TEST(Relogin, GivesAFreshInterpreterWhereverItIsAskedFrom) {
    const struct {
        const char* request;
        const char* printed;
    } cases[] = {
        {"controller:Relogin()", kReloggedIn},
        {"controller:Restart()", kRestarted},
        {"LuaHelper.GetResManager():LoadTextAssets('note', '', function() controller:Relogin() end)", kReloggedIn},
        {"LuaHelper.GetResManager():LoadLevelAdd('other', Game, function() controller:Restart() end)", kRestarted},
        {"controller:Relogin() controller:Restart() controller:Restart()", kRestarted},
        {"controller:Restart() Util.WaitTimeToCallback(0, Game, function() controller:Restart() end)", kRestarted},
    };
    SmallGame game;
    game.write("assets/note.txt", "a note");
    game.write("assets/scene/other.scene", R"({"objects": []})");
    for (const auto& [request, printed] : cases) {
        game.script(twoLives(request));
        const Outcome run = game.run();
        EXPECT_EQ(run.status, 0) << request;
        // With the error stream appended, any message there breaks the comparison too.
        EXPECT_EQ(run.out + run.err, printed) << request;
    }
}

TEST(Relogin, FallsBackToThePackageWhenTheLoginBundleCannotBeOpened) {
    SmallGame game;
    game.script(twoLives("controller:Relogin()"));
    std::filesystem::remove(game.package() + "/scene/login.pelorax");
    const Outcome run = game.run();
    // Only the standard output is compared, which leaves the game free to report the missing
    // bundle on the error stream.
    EXPECT_EQ(run.out, kReloggedIn) << run;
}

TEST(Relogin, IsRefusedDuringTheLaunch) {
    SmallGame game;
    game.script("function OnReady() print('ready') ProjectManager.Instance:Relogin() end");
    // OnReady still belongs to the launch, so the request is refused and nothing in the script
    // ends the game; the frame limit does. A relogin that went through would print "ready" twice.
    const Outcome run = game.run({"--frames", "200"});
    EXPECT_EQ(run.out, "ready\n");
    EXPECT_THAT(run.err, HasSubstr("不在运行状态重新登陆"));
}

TEST(Relogin, AnErrorInOnStopFailsTheLaunch) {
    SmallGame game;
    // Both definitions stand in one chunk, so the later one replaces the OnStop of the shared
    // script.
    game.script(twoLives("controller:Relogin()") + "function Game.OnStop() error('red card') end");
    const Outcome run = game.run();
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, AllOf(HasSubstr("启动异常"), HasSubstr("red card")));
    EXPECT_EQ(game.events("LauchStep_Exception").size(), 1u);
}

TEST(Restart, AsksTheServerAgainUnlessItIsInAuditMode) {
    // The column "asked" counts fetches of the configuration over both lives. A relogin keeps the
    // one from the launch (1), a restart fetches it again (2), and a restart in audit mode does
    // not (1) and uses the audit port, 20 instead of 10.
    const struct {
        const char* request;
        const char* audit;
        std::size_t asked;
        const char* server;
    } cases[] = {
        {"controller:Relogin()", "0", 1, "1\t10"},
        {"controller:Restart()", "0", 2, "1\t10"},
        {"controller:Restart()", "on", 1, "1\t20"},
    };
    for (const auto& [request, audit, asked, server] : cases) {
        // A new game for each case lets its server's request count start from zero.
        SmallGame game;
        game.configure(std::string(R"("SocketPort": "10", "AuditSocketPort": "20", "IsAudit": ")") + audit + '"');
        game.script(twoLives(request) +
                    "function Game.OnDestroy() print(#AppConst.UpdateUrlList, AppConst.SocketPort) end");
        // OnDestroy prints at the very end, so its line must come right after the final "true" of
        // the second life.
        EXPECT_THAT(game.run().out, HasSubstr(std::string("\ntrue\n") + server));
        EXPECT_EQ(game.server.requests(SmallGame::kConfigPath).size(), asked) << request << audit;
    }
}

}  // namespace
}  // namespace Testing
