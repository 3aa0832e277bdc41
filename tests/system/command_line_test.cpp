/*
 * Runs the game and its packer as real processes and checks what a user at a shell would see: exit
 * statuses, the text on both outputs and the files left behind. Tests of the game usually put a
 * Lua script or settings into a `SmallGame`, run it and read the `Outcome`. Where a signal is sent
 * to the game, the test first waits for a line from the script, so that the signal finds it at a
 * known point. Status 0 is an orderly end, even after a first termination signal, 1 a failed run,
 * 2 bad usage, and 128 plus the signal's number a kill.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <utf8.h>

#include "engine/core/files.h"
#include "engine/core/scope_exit.h"
#include "engine/graphics/bitmap.h"
#include "support/file_size_limit.h"
#include "support/folder_contents.h"
#include "support/paths.h"
#include "support/small_game.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::Pair;

// Each complaint must quote the part of the command line that is at fault, be it the option, the
// key or the value. Standard output stays empty, so a caller that reads it never takes an error
// for a result.
TEST(CommandLine, BadUsageEndsWithStatusTwoAndNamesTheCause) {
    const struct {
        Arguments options;
        const char* complaint;
    } cases[] = {
        {{"--turbo"}, "--turbo"},
        {{"stray"}, "stray"},
        {{"--frames", "-1"}, "-1"},
        {{"--frames", "many"}, "many"},
        {{"--package"}, "--package"},
        {{"--pref", "key"}, "KEY=VALUE"},
        {{"--set", "Turbo=true"}, "Turbo"},
        {{"--set", "AppName=other"}, "AppName"},
        {{"--set", "UpdateMode=maybe"}, "maybe"},
        {{"--set", "SocketPort=99999999999"}, "SocketPort"},
        {{"--set", "ScreenWidth=0"}, "0"},
    };
    SmallGame game;
    for (const auto& [options, complaint] : cases) {
        const Outcome run = game.run(options);
        EXPECT_EQ(run.status, 2) << run;
        EXPECT_THAT(run.err, HasSubstr(complaint));
        EXPECT_EQ(run.out, "");
    }
    // Asking for help is no error, unlike the cases above.
    EXPECT_EQ(game.run({"--help"}).status, 0);
}

// Status 2 is for arguments that cannot be understood, and 1 for folders that cannot be used. The
// order of the cases matters: the last two pack into the same folder, the first of them creating
// the package that the second finds there.
TEST(CommandLine, ThePackerEndsByTheSameRule) {
    const TempFolder out;
    const std::string file = out.write("file", "");
    const std::string content = sourcePath("sample");
    // Puts a content folder inside the folder that is later named as the output, for the case in
    // which packing would write over its own source.
    out.write("game/VersionCode.txt", "1");
    const struct {
        Arguments arguments;
        int status;
        std::string complaint;
    } cases[] = {
        {{"--turbo", "a", "b"}, 2, "--turbo"},
        {{"a"}, 2, "OUT is required"},
        {{content, out / "package", "--version", "1.x"},
         2,
         "--version: the version must be numbers separated by points, not '1.x'"},
        {{"/no/such/content", out.path()}, 1, "pemarin-pack: the content folder /no/such/content does not exist\n"},
        {{file, out / "package"}, 1, "pemarin-pack: the content folder " + file + " is no folder\n"},
        // Nobody can make a folder below a file, root neither.
        {{content, file + "/package"},
         1,
         "pemarin-pack: the output folder " + file + "/package cannot be written: Not a directory\n"},
        {{content, out.path()},
         1,
         "pemarin-pack: the output folder " + out.path() +
             " is neither empty nor an earlier package, whose files.txt lists StreamingAssets\n"},
        {{out / "game", out.path()},
         1,
         "pemarin-pack: the output folder " + out.path() + " holds the content folder " + out / "game" + "\n"},
        // The second time into an earlier package, as after each change.
        {{content, out / "package"}, 0, ""},
        {{content, out / "package"}, 0, ""},
    };
    for (const auto& [arguments, status, complaint] : cases) {
        const Outcome run = Process(buildPath("pemarin-pack"), arguments).wait();
        EXPECT_EQ(run.status, status) << run;
        // For the successful cases the complaint is empty, which matches whatever was printed, so
        // there the status alone is checked.
        EXPECT_THAT(run.err, HasSubstr(complaint));
    }
}

/// Everything below a folder: a file's MD5, or what else the entry is.
FolderContents entriesOf(const std::filesystem::path& folder) {
    // Folders are added as "/" and other entries that are not regular files as "?". A pipe or an
    // empty folder left by an interrupted pack therefore makes two listings differ, though neither
    // has a digest.
    FolderContents entries = contentsOf(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_regular_file())
            entries[entry.path().lexically_relative(folder)] = entry.is_directory() ? "/" : "?";
    return entries;
}

/// Bytes that no compression makes smaller, so that a bundle of them is larger than a pipe holds.
std::string noise(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 1;
    // The unsigned product wraps at 32 bits, and the top byte of each state is taken. The first
    // state is 1015568748, whose top byte is 60. The fixed start makes each call give the same
    // bytes, so two packs of them can be compared.
    for (char& byte : bytes) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
    return bytes;
}

// An earlier package is interrupted while it is being replaced, once by a signal, and then a new
// one by a full disk. After each, a plain second pack must give the same entries as the package
// "clean", which was made in an empty folder.
TEST(CommandLine, APackIntoTheFolderOfAnInterruptedOneEndsAsAPackIntoAnEmptyOne) {
    const TempFolder folder;
    const std::filesystem::path content = folder / "content";
    const std::filesystem::path out = folder / "package";
    const auto pack = [&](const std::filesystem::path& into) {
        return Process(buildPath("pemarin-pack"), {content, into}).wait();
    };
    copyFolder(sourcePath("sample"), content);
    ASSERT_EQ(pack(out).status, 0);
    // The content changes in both directions after the first pack: a new large bundle appears and
    // a file goes. A stale entry that stays in the old folder would then show in the comparison.
    Engine::Files::write(content / "assets/noise.bytes", noise(1 << 20));
    std::filesystem::remove(content / "files/Language.txt");
    ASSERT_EQ(pack(folder / "clean").status, 0);

    // Killed while it writes the new bundle over an earlier package: its draft is a pipe that nobody reads, so the
    // packer is held there once the pipe is full.
    const std::string draft = out / "noise.pelorax.packing";
    ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
    // Opened for reading without blocking, or the call would wait for a writer. With a reader
    // present the packer can open its end and write until the pipe is full.
    const int pipe = open(draft.c_str(), O_RDONLY | O_NONBLOCK);
    // The reading end must stay open while the packer runs, for writing to a pipe without a reader
    // fails at once instead of waiting.
    const Engine::ScopeExit closing([pipe] { close(pipe); });
    Process packer(buildPath("pemarin-pack"), {content, out});
    pollfd writing{.fd = pipe, .events = POLLIN};
    // Returns 1 once the first bytes have arrived, which proves that the packer is in the middle
    // of this bundle. After two minutes it gives 0 and the test stops.
    ASSERT_EQ(poll(&writing, 1, 120'000), 1);
    packer.signal(SIGTERM);
    // For SIGTERM, number 15, this is 143.
    EXPECT_EQ(packer.wait().status, 128 + SIGTERM);
    EXPECT_EQ(pack(out).status, 0);
    EXPECT_EQ(entriesOf(out), entriesOf(folder / "clean"));

    // Stopped by a full disk in a new folder.
    std::filesystem::remove_all(out);
    {
        // The limit of 524,288 bytes is half of the noise, so its bundle cannot be completed. The
        // braces lift the limit before the next pack.
        const FileSizeLimit full(1 << 19);
        const Outcome run = pack(out);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.err, HasSubstr("File too large"));
    }
    EXPECT_EQ(pack(out).status, 0);
    EXPECT_EQ(entriesOf(out), entriesOf(folder / "clean"));
}

TEST(CommandLine, AFaultySettingsFileIsNamedInUtf8) {
    SmallGame game;
    // In turn: an unknown key, a value of the wrong type, a text that breaks off, an array in
    // place of an object, and a byte that is not UTF-8.
    for (const char* settings :
         {R"({"Turbo": true})", R"({"AutoLogin": 3})", R"({"AutoLogin": tr)", "[]", "{\"AutoLogin\": \"t\xFF\"}"}) {
        Engine::Files::write(game.package() + "/settings.json", settings);
        const Outcome run = game.run();
        EXPECT_EQ(run.status, 1) << run;
        EXPECT_THAT(run.err, HasSubstr("settings.json"));
        EXPECT_TRUE(utf8::is_valid(run.err.begin(), run.err.end())) << run;
    }
    // The last file of the loop is still in place. Its stray byte must appear as the four
    // characters \xFF, because copied as it is it would make the report itself invalid UTF-8.
    EXPECT_THAT(game.run().err, HasSubstr("last read: '\"t\\xFF'"));
}

TEST(CommandLine, OfADamagedPreferencesFileTheEntriesBeforeTheFaultStayAndTheReportIsUtf8) {
    SmallGame game;
    // Two complete entries stand before the byte that breaks the file, and the closing bracket is
    // missing as well.
    game.data.write("preferences.json", "[[\"team\",\"red\"],\n[\"level\",3],\xFF");
    game.script(R"(function OnReady()
        print(Util.GetStringPrefs("team", "none"), Util.GetIntPrefs("level", 0))
        Util.QuitGame()
    end)");

    const Outcome run = game.run();
    EXPECT_EQ(run.out, "red\t3\n") << run;
    EXPECT_THAT(run.err, HasSubstr("keeps only the entries before a fault"));
    EXPECT_THAT(run.err, HasSubstr("\\xFF'"));
    EXPECT_TRUE(utf8::is_valid(run.err.begin(), run.err.end())) << run;
    // Run again, because entries lost when the first run ended would be missed only now.
    EXPECT_EQ(game.run().out, "red\t3\n");
}

// ESC, BEL, CR and U+009B from outside would colour, retitle or ring the terminal, or overwrite a line of it.
TEST(CommandLine, ControlCharactersFromOutsideReachTheTerminalAndTheLogsQuoted) {
    // Looks for the quoted form and then for the raw characters, since a text could hold both.
    // U+009B is searched for as its two UTF-8 bytes, because 9B alone also occurs inside harmless
    // characters.
    const auto expectQuoted = [](const std::string& text, const std::string& quoted) {
        EXPECT_THAT(text, HasSubstr(quoted));
        EXPECT_EQ(text.find_first_of("\x1B\a\r"), std::string::npos) << text;
        EXPECT_THAT(text, Not(HasSubstr("\xC2\x9B")));
    };
    SmallGame game;
    const Outcome setting = game.run({"--set", "\x1B[31mTurbo\a=true"});
    EXPECT_EQ(setting.status, 2) << setting;
    expectQuoted(setting.err, "\\x1B[31mTurbo\\x07");
    const Outcome option = game.run({"--\x1B[2Jturbo\r"});
    EXPECT_EQ(option.status, 2) << option;
    expectQuoted(option.err, "--\\x1B[2Jturbo\\x0D");

    // Lua writes these bytes in decimal: \27 is ESC, \7 is BEL, and \194\155 is C2 9B. The value
    // "nil" is what brings the key into a warning.
    game.script(R"(function OnReady()
        Util.SetStringPrefs("\27[31mkey\r", "nil")
        Util.LogError("\27]0;title\7 \194\155")
        Util.QuitGame()
    end)");
    const Outcome scripted = game.run();
    EXPECT_EQ(scripted.status, 0) << scripted;
    // The same two messages go to the terminal and to the error log, and both must be quoted.
    for (const std::string& text : {scripted.err, game.dataFile("log/Error.txt")}) {
        expectQuoted(text, "save value is nil, key: \\x1B[31mkey\\x0D");
        expectQuoted(text, "\\x1B]0;title\\x07 \\xC2\\x9B");
    }

    game.configure(R"("ResUpdateVersion": "2")");
    // The size "many" is no number, so the faulty line is repeated in the error together with its
    // control characters.
    game.server.reply("/update/2/files.txt", "\x1B[31mx\xC2\x9B|code|many\n");
    const Outcome listed = game.run();
    EXPECT_EQ(listed.status, 1) << listed;
    expectQuoted(listed.err, "\\x1B[31mx\\xC2\\x9B|code|many");

    const Outcome packed = Process(buildPath("pemarin-pack"), {game.data / "\x1B[31mnone", game.data / "p"}).wait();
    EXPECT_EQ(packed.status, 1) << packed;
    expectQuoted(packed.err, "/\\x1B[31mnone does not exist");
    const Outcome packOption = Process(buildPath("pemarin-pack"), {"--\x1B[2Jsplit\r", "a", "b"}).wait();
    EXPECT_EQ(packOption.status, 2) << packOption;
    expectQuoted(packOption.err, "--\\x1B[2Jsplit\\x0D");
}

// The first run overrides one of three settings, and the other two still come from the file. The
// value "a=b,c d" shows that only the first "=" separates the key, and that commas and spaces
// belong to the value. The second run has no options and must see neither the key nor the
// preference again.
TEST(CommandLine, OptionsGoBeforeTheSettingsFileAndPreferencesLastOneRun) {
    SmallGame game;
    game.write("settings.json", R"({"XORKey": "file", "UpdateThreadNum": 4, "AppVersion": "2.5"})");
    game.script(R"(function OnReady()
        print(AppConst.XORKey, AppConst.UpdateThreadNum, Engine.Application.version, Util.GetStringPrefs("team", "none"))
        Util.QuitGame()
    end)");

    EXPECT_EQ(game.run({"--set", "XORKey=a=b,c d", "--pref", "team=red"}).out, "a=b,c d\t4\t2.5\tred\n");
    EXPECT_EQ(game.run().out, "file\t4\t2.5\tnone\n");
}

TEST(CommandLine, AFolderThatIsNoPackageOrCannotBeWrittenIsAFailedLaunchInOneLine) {
    SmallGame game;
    const TempFolder folder;
    const std::string file = folder.write("file", "");
    // A plain file called "log" stands where the log folder would be, so the data folder itself is
    // usable and only the log file fails.
    folder.write("data/log", "");
    const std::string notAPackage =
        " is not a package, for it has no files.txt. pemarin-pack turns a content folder into one: pemarin-pack "
        "CONTENT PACKAGE, then pemarin --package PACKAGE";
    struct Case {
        Arguments options;
        std::string line;
    };
    std::vector<Case> cases = {
        {{"--package", folder.path()}, folder.path() + notAPackage},
        {{"--package", sourcePath("sample")}, sourcePath("sample") + notAPackage},
        {{"--package", folder / "nosuch"}, "the package " + folder / "nosuch" + " does not exist"},
        {{"--package", file}, "the package " + file + " is no folder"},
        // Nobody can make a folder below a file, root neither.
        {{"--data", file + "/data"}, "the data folder " + file + "/data cannot be written: Not a directory"},
        {{"--data", folder / "data"},
         "the log file " + folder / "data" + "/log/Log.txt cannot be written: Not a directory"},
    };
    // Root writes whatever the permissions say.
    if (geteuid() != 0) {
        // The folder can be listed and entered but not written to, which gives a different cause
        // than the paths below a plain file.
        std::filesystem::create_directory(folder / "closed");
        std::filesystem::permissions(folder / "closed",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        cases.push_back({{"--data", folder / "closed"},
                         "the data folder " + folder / "closed" + " cannot be written: Permission denied"});
    }
    for (const auto& [options, line] : cases) {
        const Outcome run = game.run(options);
        EXPECT_EQ(run.status, 1) << run;
        // The whole of the error output is compared, so a second line or a stack trace would fail
        // the test.
        EXPECT_EQ(run.err, "pemarin: " + line + "\n");
        EXPECT_EQ(run.out, "");
    }
    Engine::Files::write(game.package() + "/settings.json", R"({"StartScene": "nosuch"})");
    EXPECT_THAT(game.run().err, HasSubstr("the scene \"nosuch\" is neither built in nor in an open bundle"));
}

TEST(CommandLine, WithoutAWindowAScriptThatWaitsForASceneThatNeverComesEndsTheRun) {
    SmallGame game;
    // The script never quits by itself. `print` is the callback, so the empty output checked below
    // shows that it was not called.
    game.script("function OnReady() LuaHelper.GetResManager():LoadLevelAdd('nosuch', Game, print) end");
    const Outcome run = game.run();
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err,
                HasSubstr("[Error] OnLoadLevel--->>>scene/nosuch.pelorax\nLoadLevelAdd(\"nosuch\"): the scene "
                          "could not be loaded, and nothing is called back; a run without a window ends here\n"));
}

TEST(CommandLine, WithoutADisplayAWindowIsRefusedInOneLine) {
    SmallGame game;
    // Started without `--headless` and with the display variables emptied, so neither an X nor a
    // Wayland display is found, even on a desktop.
    const Outcome run = Process(buildPath("pemarin"), {"--package", game.package(), "--data", game.data.path()},
                                {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR="})
                            .wait();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "pemarin: Cannot open a window: there is no display. Use --headless to run without one\n");
}

TEST(CommandLine, TheFrameLimitAndATerminationSignalBothEndTheGameInOrder) {
    SmallGame game;
    game.script(R"(
        function OnReady() print("ready") end
        function Game.OnDestroy() print("destroyed at " .. Engine.Time.frameCount) end)");
    // The frame count is printed while the game is being destroyed, so 77 shows that the limit is
    // met exactly and that the script still gets its last call.
    EXPECT_EQ(game.run({"--frames", "77"}).out, "ready\ndestroyed at 77\n");

    // SIGHUP is what a closed terminal sends.
    for (const int number : {SIGTERM, SIGHUP}) {
        // The limit is far too high to be reached, so only the signal can end this run.
        const auto process = game.start({"--frames", "999999999999"});
        ASSERT_TRUE(process->waitForOutput("ready"));
        process->signal(number);
        const Outcome run = process->wait();
        EXPECT_EQ(run.status, 0) << sigabbrev_np(number) << ": " << run;
        EXPECT_THAT(run.out, HasSubstr("destroyed"));
    }
}

TEST(CommandLine, UnderNohupAHangUpIsNoRequestToStop) {
    SmallGame game;
    game.script(R"(
        function OnReady() print("ready") end
        function Game.OnDestroy() print("destroyed") end)");
    Arguments words = game.commandLine({"--frames", "999999999999"});
    // The program becomes the first argument of `nohup`, which ignores SIGHUP and then turns into
    // that program. An ignored signal stays ignored across this, and the game must not install its
    // own handling over it.
    words.insert(words.begin(), buildPath("pemarin"));
    Process process("nohup", words);
    ASSERT_TRUE(process.waitForOutput("ready"));
    process.signal(SIGHUP);
    // Had the hang-up been taken, this would be a second request, which kills.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    process.signal(SIGTERM);
    const Outcome run = process.wait();
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.out, "ready\ndestroyed\n");
}

TEST(CommandLine, ATerminationSignalInterruptsAScriptThatNeverReturnsAndASecondOneKills) {
    SmallGame game;
    game.write("lua/Stuck.lua",
               "function Stuck()\n    local said = false\n"
               "    while true do if not said then said = true print('looping') end end\nend\n");
    // By default the interruption leaves `OnFrame` as an uncaught error. With the preference
    // "persists" set, the script catches it, prints it and calls `Stuck` again without end, so
    // only a kill can stop it.
    game.script(R"(
        require "Stuck"
        local persists = Util.GetStringPrefs("persists", "") == "yes"
        local ready = false
        function OnReady() ready = true end
        function OnFrame()
            if ready and not persists then Stuck() end
            while ready do print(select(2, pcall(Stuck))) end
        end
        function Game.OnDestroy() print("destroyed") end)");
    constexpr char kInterrupted[] = "Stuck.lua:3: interrupted by a termination signal";

    auto process = game.start();
    ASSERT_TRUE(process->waitForOutput("looping"));
    // As `timeout` sends it: to the program and to its process group.
    process->signal(SIGTERM);
    // Two signals close together count as one request, or this run would be killed instead of
    // ending with status 0.
    process->signal(SIGTERM);
    Outcome run = process->wait(60);
    EXPECT_EQ(run.status, 0) << run;
    // The signal may find it inside `print`.
    EXPECT_THAT(run.err, HasSubstr(fmt::format("[Exception] {}\nstack traceback:\n", kInterrupted)));
    EXPECT_THAT(run.err, HasSubstr("\tStuck.lua:3: in function 'Stuck'\n"));
    EXPECT_THAT(run.out, HasSubstr("destroyed"));

    for (const int number : {SIGINT, SIGHUP}) {
        process = game.start({"--pref", "persists=yes"});
        ASSERT_TRUE(process->waitForOutput("looping"));
        process->signal(number);
        // Only when the script has reported the first interruption is it certain that the signal
        // was handled and that the script went on regardless.
        ASSERT_TRUE(process->waitForOutput(kInterrupted));
        // Half a second later it is another request.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        process->signal(number);
        run = process->wait(60);
        // 130 for SIGINT and 129 for SIGHUP.
        EXPECT_EQ(run.status, 128 + number) << run;
    }
}

TEST(CommandLine, ATerminationSignalEndsTheFrameOfATreeThatCallsTheInterruptedFunctionAgain) {
    SmallGame game;
    // Lays the files of the sample over the small game, because this test needs a real match with
    // its trees and commentary.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourcePath("sample")))
        if (entry.is_regular_file())
            game.write(entry.path().lexically_relative(sourcePath("sample")).string(),
                       Engine::Files::read(entry.path()));
    // Before every group, two comments in turn: the second is tried when the first fails.
    game.write("assets/trees.bundle/start.tree", R"({"root": {"Sequence": [
        "PrepareTemplateAction",
        {"Selector": [
            {"AddScreenCommentAction": {"commentType": 1, "playerIndex1": 1, "playerIndex2": 2}},
            {"AddScreenCommentAction": {"commentType": 2, "playerIndex1": 1, "playerIndex2": 2}}]},
        "StartKeymovementGroupAction"]}})");
    const std::string commentary = sourcePath("sample/lua/Match/Commentary.lua");
    std::string text = Engine::Files::read(commentary);
    constexpr char kLine[] =
        "function Commentary.Line(script, commentType, index1, index2, isAttacker1, isAttacker2, "
        "isTrivial1, isTrivial2)\n";
    // If the signature in the sample changes, the test stops here. Otherwise the failed search
    // plus the length would wrap around to a small offset, and the loop would be inserted in the
    // wrong place.
    ASSERT_NE(text.find(kLine), std::string::npos);
    text.insert(text.find(kLine) + std::strlen(kLine), "    print('looping')\n    while true do end\n");
    game.write("lua/Match/Commentary.lua", text);

    const auto process = game.start();
    ASSERT_TRUE(process->waitForOutput("looping"));
    process->signal(SIGTERM);
    const Outcome run = process->wait(60);
    EXPECT_EQ(run.status, 0) << run;
    // The first comment is interrupted in its loop, and the second before its first instruction.
    EXPECT_THAT(run.err, AllOf(ContainsRegex("Selector\\[0\\]\\.AddScreenCommentAction: Match/Commentary\\.lua:4[67]: "
                                             "interrupted by a termination signal"),
                               ContainsRegex("Selector\\[1\\]\\.AddScreenCommentAction: Match/SoccerCtrl\\.lua:[0-9]+: "
                                             "interrupted by a termination signal")));
    // The first and last places are the same, so the loop was entered once. An interruption that
    // ended only the first comment would let the second start looping anew.
    EXPECT_EQ(run.out.find("looping"), run.out.rfind("looping"));
}

TEST(CommandLine, ATerminationSignalDuringALaunchStepEndsTheRunAsATerminationDoes) {
    SmallGame game;
    game.script(R"(
        function Game.OnInitOK()
            Util.OnLuaGameInitOK(Game)
            print("entering")
            while true do end
        end
        function Game.OnDestroy() print("destroyed") end)");

    const auto process = game.start();
    ASSERT_TRUE(process->waitForOutput("entering"));
    process->signal(SIGTERM);
    const Outcome run = process->wait(60);
    EXPECT_EQ(run.status, 0) << run;
    // The exact output shows that the step was not started again and that the game was still taken
    // down in order.
    EXPECT_EQ(run.out, "entering\ndestroyed\n");
    // The step's exception is logged and posted, as every one is, but no box presents it as a failed launch. The
    // signal may find it still inside `print`, whose output the test waited for, at any depth of its C calls.
    EXPECT_THAT(run.err,
                MatchesRegex("\\[Error\\] LauchStep_Exception: launch_step_999\n"
                             "Exception:LuaError: Logic/Game\\.lua:1[01]: interrupted by a termination signal\n"
                             "stack traceback:\n(\t\\[C\\]: [^\n]*\n)*\tLogic/Game\\.lua:1[01]: in function "
                             "<Logic/Game\\.lua:8>\n"));
    EXPECT_THAT(game.events("LauchStep_Exception"),
                ElementsAre(AllOf(Contains(Pair("Launch_step", "999")),
                                  Contains(Pair("Exception:", HasSubstr("interrupted by a termination signal"))))));
}

TEST(CommandLine, ALaunchErrorInTheFrameOfATerminationSignalIsTheSignalsDoing) {
    SmallGame game;
    // `$PPID` in the shell that `os.execute` starts is the game, which thus signals itself. The
    // outer `pcall` swallows the interruption, and loading a bundle that does not exist then
    // raises a launch error in the same frame.
    game.script(R"(
        function Game.OnInitOK()
            Util.OnLuaGameInitOK(Game)
            -- As if the player stopped the program while the step ran, and the script went on after its interruption.
            pcall(function() os.execute("kill -TERM $PPID") while true do end end)
            local manager = LuaHelper.GetLuaManager()
            pcall(manager.LoadLuaBundle, manager, "nosuch")
            print("went on")
        end
        function Game.OnDestroy() print("destroyed") end)");

    const Outcome run = game.run();
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.out, "went on\ndestroyed\n");
    // It is logged and posted, as every launch error is, but no box presents it as a failed launch.
    EXPECT_THAT(run.err, AllOf(HasSubstr("The launch failed at step 999.\n[ErrorType]:LuaBundle\n"),
                               Not(HasSubstr("出错了 Error\n"))));
    EXPECT_THAT(game.events("LauchStep_Error"),
                ElementsAre(AllOf(Contains(Pair("Launch_step", "999")), Contains(Pair("ErrorType", "LuaBundle")))));
}

TEST(CommandLine, AScreenshotHasTheSizeOfTheSettings) {
    SmallGame game;
    const std::string file = game.data / "last.png";
    // Only the width is overridden, so the picture shows that the height still comes from the
    // settings.
    const Outcome run = game.run({"--screenshot", file, "--set", "ScreenWidth=270"});
    ASSERT_EQ(run.status, 0) << run;

    const auto picture = Engine::Bitmap::decode(Engine::Files::read(file));
    EXPECT_EQ(picture.width(), 270);
    EXPECT_EQ(picture.height(), 960);
    // A picture that cannot be written, here for want of its folder, makes the run fail instead of
    // being dropped silently.
    EXPECT_EQ(game.run({"--screenshot", game.data / "no/folder.png"}).status, 1);
}

TEST(CommandLine, TheSampleIsTheDefaultPackageAndKeepsItsDataByTheXdgRule) {
    const TempFolder home;
    // Neither a package nor a data folder is named. Pointing XDG_DATA_HOME at a temporary folder
    // makes the default place visible to the test and keeps the run out of the user's own data.
    const Outcome run =
        Process(buildPath("pemarin"), {"--headless", "--fast", "--frames", "60"}, {"XDG_DATA_HOME=" + home.path()})
            .wait();
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("is ready"));
    // The sample must run without a single warning.
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(std::filesystem::exists(home / "pemarin/log/Log.txt"));
}

}  // namespace
}  // namespace Testing
