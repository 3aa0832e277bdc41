/*
 * Launches a small game again and again and judges the launch only by what it leaves behind: exit
 * status, standard output, standard error, log files, and the requests and events that the test's
 * server received. A test first arranges files, configuration and scripts in a SmallGame, since
 * run() plays the whole launch and returns only when the game has ended. What the Lua scripts
 * print lands in the Outcome, so exact comparisons of it also prove the order of callbacks and the
 * absence of unexpected ones. The verbose step numbers show how far a launch came before it ended.
 */
#include <filesystem>
#include <regex>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "support/small_game.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

// A well-formed scene file, so reading it is not what fails; it has a single object and none of
// the update view that the launch looks for.
constexpr char kSceneWithoutView[] = R"({"objects": [{"name": "Root"}]})";

/// The numbers of the steps that a verbose run has announced.
std::string stepsOf(const Outcome& run) {
    // The optional parenthesis lets "launchStep:50" and "launchStep:(50" both match, and the group
    // keeps only the digits.
    const std::regex announcement(R"(launchStep:\(?(\d+))");
    std::string steps;
    // The iterator refers to both the regex and the string, so these must outlive the loop.
    // Numbers stay in the order of the log and repeats are kept: a skipped, doubled or swapped
    // step changes the result.
    for (std::sregex_iterator at(run.err.begin(), run.err.end(), announcement), end; at != end; ++at)
        steps += (steps.empty() ? "" : " ") + (*at)[1].str();
    return steps;
}

TEST(Launch, RunsEveryStepAndEntersTheScripts) {
    SmallGame game;
    game.write("lua/Main.lua", "function Main() print('main') end");
    // OnPreUpdateLua has no text to show here, as no PreLuaName is configured. Were it called, its
    // print would add a line and break the exact comparison of the output below.
    game.script(R"(
        function Game.OnPreUpdateLua() print("nobody asked for this") end
        function OnReady(...) print(ProjectManager.m_RunState == RunState.RunState_Start, ...) end
        function OnFrame()
            if ProjectManager.m_RunState == RunState.RunState_Run then print("running") Util.QuitGame() end
        end)");

    const Outcome run = game.run({"--verbose"});
    EXPECT_EQ(run.status, 0) << run;
    // Main prints first. In the second line the leading "true" is the comparison with
    // RunState_Start and the other four values are the arguments of OnReady; "running" can come
    // only after the state has changed to RunState_Run.
    EXPECT_EQ(run.out, "main\ntrue\ttrue\tfalse\tfalse\tfalse\nrunning\n");
    EXPECT_EQ(stepsOf(run), "10 20 30 40 50 80 90 100 110 120 999");
    EXPECT_THAT(game.dataFile("log/Log.txt"),
                AllOf(HasSubstr("当前系统基础信息：\n设备模型："), HasSubstr(":启动结束\n\n")));
    // Without a call of configure() the launch completes without contacting the server.
    EXPECT_THAT(game.server.requests(), IsEmpty());

    // The preference turns the first argument of OnReady from true to false. Without --verbose a
    // good launch writes nothing to standard error.
    const Outcome quiet = game.run({"--pref", "IsSDK=False"});
    EXPECT_THAT(quiet.out, HasSubstr("true\tfalse\tfalse\tfalse\tfalse"));
    EXPECT_EQ(quiet.err, "");
}

// Each of the three places gets a Main.lua that prints a different word, so the output tells which
// one was loaded.
TEST(Launch, ScriptsComeFromBundlesPlainFilesOrTheDevelopmentFolder) {
    SmallGame game;
    game.write("lua/Main.lua", "function Main() print('packed') end");
    // The recursive copy creates only the last folder of its target, so the parent has to exist
    // first.
    std::filesystem::create_directories(game.data / "pemarin");
    std::filesystem::copy(game.package() + "/Tarvik/Lua", game.data / "pemarin/lua",
                          std::filesystem::copy_options::recursive);
    // This has to follow the copy: the copy reports an error when a target file exists already,
    // and it would bring the package's Main.lua along.
    game.data.write("pemarin/lua/Main.lua", "function Main() print('plain') end");
    Engine::Files::write(game.package() + "/Tarvik/Lua/Main.lua",
                         "function Main() print('development', Tarvik.AppConst.SocketPort) end");

    EXPECT_EQ(game.run().out, "packed\nready\n");
    EXPECT_EQ(game.run({"--set", "LuaBundleMode=false"}).out, "plain\nready\n");
    // The development folder is chosen although LuaBundleMode keeps its default. The port is
    // printed from Main itself, so AppConst is filled before that script runs.
    EXPECT_EQ(game.run({"--set", "DebugMode=true"}).out, "development\t6100\nready\n");
}

TEST(Launch, AppliesTheServersConfiguration) {
    SmallGame game;
    // The values arrive in mixed forms: the DomainAddress "0" ends up as an empty string, "yes" as
    // true, and the LowResEnable "0" as false, even against TestLowres=true and a default of true.
    // UpdateUrlEx3 is not taken up when there is no UpdateUrlEx2, so the list has two entries.
    game.configure(R"("SocketAddress": "127.0.0.2", "SocketPort": 7100, "DomainAddress": "0", "IsZipMode": "yes",
                      "UpdateUrlEx1": ")" +
                   game.server.url("/spare") + R"(", "UpdateUrlEx3": "unread",
                      "PreLuaName": "notice.lua", "LowResEnable": "0")");
    // The three leading bytes are a UTF-8 byte order mark; the script must receive "hello" without
    // them.
    game.server.reply("/spare/notice.lua", "\xEF\xBB\xBFhello");  // the first update server has no such file
    game.script(R"(
        function Game.OnPreUpdateLua(text) print(text) end
        function OnReady()
            print(AppConst.SocketAddress, AppConst.SocketPort, AppConst.DomainAddress, #AppConst.UpdateUrlList)
            print(ProjectManager.Instance:IsZipMode(), ProjectManager.Instance:IsAudit(),
                  LuaHelper.GetGameManager():GetServerConfig("SocketPort"), Util.GetBoolPrefs("isLowres", true))
            Util.QuitGame()
        end)");

    // The version holds a space, an ampersand, an equals sign and a character beyond ASCII, each
    // of which would damage the query if it were sent unescaped.
    const Outcome run =
        game.run({"--set", "AppVersion=1.0 &x=界", "--set", "TestLowres=true", "--pref", "isDebug=True"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.out, "hello\n127.0.0.2\t7100\t\t2\ntrue\tfalse\t7100\tfalse\n");

    // at() throws when no request came, which fails the test instead of reading past the end.
    const auto request = game.server.requests(SmallGame::kConfigPath).at(0);
    EXPECT_EQ(request.method, "POST");
    // The preference isDebug selects "debug" in the path, where other runs ask for "release". The
    // character 界 travels as its three UTF-8 bytes, %E7%95%8C.
    EXPECT_THAT(request.target, StartsWith("/server_config/info/Android/debug?PackageName=com.tarvik.pemarin"
                                           "&VersionID=1.0%20%26x%3D%E7%95%8C&ResVersion="));
}

TEST(Launch, ARejectedReplyEndsInItsBoxLogLineAndEvent) {
    // The detail goes to the log and the event, while shown is what the player reads. They differ
    // for errorno 213: the log keeps "(213)busy {1}", with the braces untouched, but the box only
    // speaks of a time-out. An empty body and a truncated one count as the same error, as do a
    // missing errorno and one that is no number.
    const struct {
        const char* reply;
        const char* detail;
        const char* shown;
    } cases[] = {
        {"", "N == null", "is unusable.\nN == null"},
        {R"({"errorno": 0, "da)", "N == null", "is unusable.\nN == null"},
        {R"({"data": {"UpdateUrl": "x"}})", "errorno == null", "is unusable.\nerrorno == null"},
        {R"({"errorno": "fine", "data": {"UpdateUrl": "x"}})", "errorno == null", "is unusable.\nerrorno == null"},
        {R"({"errorno": 213, "errormsg": "busy {1}"})", "(213)busy {1}", "is unusable.\n请求超时"},
        {R"({"errorno": 0, "data": {}})", "No UpdateUrl!", "at step 50.\nNo UpdateUrl!"},
        {R"({"errorno": 0, "data": 7})", "No UpdateUrl!", "at step 50.\nNo UpdateUrl!"},
    };
    for (const auto& [reply, detail, shown] : cases) {
        SCOPED_TRACE(reply);
        // A new game for each reply keeps the logs and events of one case out of the next.
        SmallGame game;
        game.answerConfigWith(reply);
        const Outcome run = game.run({"--verbose"});

        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(stepsOf(run), "10 20 30 40 50");
        EXPECT_THAT(run.err, AllOf(HasSubstr("出错了 Error\n"), HasSubstr(shown), HasSubstr("启动失败!")));
        EXPECT_THAT(game.dataFile("log/Error.txt"),
                    AllOf(HasSubstr("at step 50.\n[ErrorType]:ServerConfig\n[UrlData]:/info/Android/release?"),
                          HasSubstr(std::string("\n[Error]:") + detail + "\n\n")));
        // The outer ElementsAre demands exactly one event, the inner one exactly these fields in
        // this order. UrlData begins at "/info/", without the "/server_config" that the request
        // itself carries.
        EXPECT_THAT(
            game.events("LauchStep_Error"),
            ElementsAre(ElementsAre(Pair("action", "LauchStep_Error"), Pair("平台", "ANDROID"), Pair("设备ID", Not("")),
                                    Pair("Launch_step", "50"), Pair("ErrorType", "ServerConfig"),
                                    Pair("UrlData", StartsWith("/info/")), Pair("Error", detail))));
        // A rejected reply is reported as an error only, not a second time as an exception.
        EXPECT_THAT(game.events("LauchStep_Exception"), IsEmpty());
    }
}

TEST(Launch, AFailingServerIsTriedThreeTimesBeforeThePlayerIsAsked) {
    SmallGame game;
    game.answerConfigWith("down", 503);
    const Outcome run = game.run();

    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, AllOf(HasSubstr("ReadWebText: /info/"), HasSubstr("Cannot fetch /info/"), HasSubstr("503")));
    EXPECT_EQ(game.server.requests().size(), 3u);
}

TEST(Launch, AStalledServerTimesOut) {
    SmallGame game;
    // The first launch is answered properly, so that OnReady gets to run; it then points WebUrl at
    // the silent path and restarts.
    game.configure();
    game.server.stall("/silent");
    // The time-outs count game time, which only a script can hurry; so it is the restart that meets the silence.
    game.script("function OnReady() AppConst.WebUrl = '" + game.server.url("/silent") +
                "' Engine.Time.scale = 10 ProjectManager.Instance:Restart() end");
    const Outcome run = game.run();

    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, AllOf(HasSubstr("Cannot fetch /info/"), HasSubstr("\n请求超时")));
    EXPECT_THAT(game.dataFile("log/Error.txt"), AllOf(HasSubstr("ReadWebText: /info/"), HasSubstr("timed out")));
    // The first launch asked at another path, so these three are the tries of the restart alone.
    EXPECT_EQ(game.server.requests("/silent").size(), 3u);
    EXPECT_THAT(game.events("LauchStep_Error"), IsEmpty());
}

TEST(Launch, AMissingLuaBundleIsALaunchError) {
    SmallGame game;
    std::filesystem::remove_all(game.package() + "/lua");
    const Outcome run = game.run();

    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("at step 120.\nload lua bundle faild： " + game.package() + "/lua/"));
    EXPECT_THAT(game.dataFile("log/Error.txt"), HasSubstr("[ErrorType]:LuaBundle"));
    EXPECT_THAT(game.events("LauchStep_Error"), ElementsAre(Contains(Pair("ErrorType", "LuaBundle"))));
}

TEST(Launch, AnyOtherFailureOfAStepIsALaunchException) {
    // The cases fail in three different steps: a port that is no number while the configuration is
    // applied, an error while Main.lua loads, and one inside OnReady. The lambdas capture nothing,
    // which lets them convert to plain function pointers.
    const struct {
        const char* step;
        const char* cause;
        void (*arrange)(SmallGame&);
    } cases[] = {
        {"90", "\"many\"", [](SmallGame& game) { game.configure(R"("SocketPort": "many")"); }},
        {"120", "own goal", [](SmallGame& game) { game.write("lua/Main.lua", "error('own goal')"); }},
        {"999", "offside", [](SmallGame& game) { game.script("function OnReady() error('offside') end"); }},
    };
    for (const auto& [step, cause, arrange] : cases) {
        SmallGame game;
        arrange(game);
        const Outcome run = game.run();

        EXPECT_EQ(run.status, 1) << run;
        EXPECT_THAT(run.err, AllOf(HasSubstr("启动异常"), HasSubstr(std::string("went wrong at step ") + step)));
        EXPECT_THAT(game.dataFile("log/Error.txt"),
                    AllOf(HasSubstr(std::string("LauchStep_Exception: launch_step_") + step), HasSubstr(cause)));
        // The colon belongs to the key "Exception:".
        EXPECT_THAT(
            game.events("LauchStep_Exception"),
            ElementsAre(AllOf(Contains(Pair("Launch_step", step)), Contains(Pair("Exception:", HasSubstr(cause))))));
    }
}

TEST(Launch, ADemandedStoreUpdateStopsBeforeTheScripts) {
    SmallGame game;
    game.configure(R"("NeedUpdateApp": "1")");
    // The data folder's texts replace the package's.
    game.data.write("pemarin/Language.txt", "header\n29\tOut of date");
    const Outcome run = game.run({"--verbose"});

    EXPECT_EQ(run.status, 1);
    // A full launch goes on with 100, 110 and 120, so no script has been loaded when this one
    // stops.
    EXPECT_EQ(stepsOf(run), "10 20 30 40 50 80 90");
    EXPECT_THAT(run.err,
                AllOf(HasSubstr("Out of date\n请前往商店"), HasSubstr("启动中断!"), Not(HasSubstr("isLowres:"))));
}

TEST(Launch, ABrokenLoginSceneInTheBundlesGivesWayToThePackages) {
    SmallGame game;
    game.write("assets/scene/login.scene", kSceneWithoutView);
    const Outcome fallback = game.run({"--verbose"});
    EXPECT_EQ(fallback.out, "ready\n") << fallback;
    EXPECT_THAT(fallback.err, HasSubstr("尝试从包加载登陆场景"));

    game.configure(R"("UseAppUpdateView": "1")");
    const Outcome forced = game.run();
    EXPECT_EQ(forced.out + forced.err, "ready\n");

    // With isDebug the same broken scene ends the launch instead of being replaced quietly, even
    // though UseAppUpdateView is still configured.
    const Outcome checked = game.run({"--pref", "isDebug=True"});
    EXPECT_EQ(checked.status, 1);
    EXPECT_THAT(checked.err, HasSubstr("警告！！\n更新资源的登陆场景异常"));

    // From here on both scenes lack the view, so there is nothing left to fall back on.
    game.write("builtin/scenes/login.scene", kSceneWithoutView);
    EXPECT_THAT(game.run({"--pref", "isDebug=True"}).err, HasSubstr("警告！！\n包的登陆场景异常"));
    // This has to be checked before the next run, which is the one that does send an event.
    EXPECT_THAT(game.events("LauchStep_Error"), IsEmpty());

    EXPECT_THAT(game.run().err, HasSubstr("has no update view"));
    EXPECT_THAT(game.events("LauchStep_Error"), ElementsAre(Contains(Pair("ErrorType", "UpdateView"))));
}

}  // namespace
}  // namespace Testing
