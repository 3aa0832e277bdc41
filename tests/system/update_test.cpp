// The hot update from a real web server, also when the process is killed or the disk fails.
#include <csignal>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "framework/util/digest.h"
#include "pack/packer.h"
#include "support/folder_contents.h"
#include "support/nginx.h"
#include "support/paths.h"
#include "support/small_game.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

// The printed word tells which version's script ran. It is placed between single quotes as it is,
// so it must not contain one itself.
std::string scriptThatPrints(std::string_view text) {
    return fmt::format("function OnReady() print('{}') Util.QuitGame() end", text);
}

TEST(SampleUpdate, AChangedScriptRunsAfterItIsPublished) {
    const TempFolder content;
    copyFolder(sourcePath("sample"), content.path());
    // The leading newline keeps the added statement on a line of its own, whatever the script ends
    // with.
    Files::write(content / "lua/Main.lua", "\nprint('changed')", Files::WriteMode::Append);
    const Nginx nginx;
    Tarvik::Pack::pack(content.path(), nginx.folderOf("99.0"), {.version = "99.0"});
    nginx.offer("99.0");

    const TempFolder data;
    Arguments options = nginx.options();
    options.insert(options.end(), {"--headless", "--fast", "--data", data.path()});
    const Outcome run = Process(buildPath("pemarin"), options).wait();
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, AllOf(HasSubstr("changed\n"), HasSubstr("is ready")));
    EXPECT_EQ(run.err, "");
}

/// The package is 1.0.0. From 1.0.1 to 1.0.2 files are replaced at the same size, added and removed, and one that
/// the package had served comes to lie in the data folder.
class Update : public testing::Test {
protected:
    // The content folder is changed step by step and each publish packs it as it is at that
    // moment, so what is written after the first publish reaches 1.0.2 only.
    Update() {
        game.script(scriptThatPrints("zero"));
        next.write("files/table.txt", "1");
        next.write("files/old/gone.txt", "gone");
        publish("1.0.1", "one");

        // Still one byte long, so comparing sizes would not notice the change.
        next.write("files/table.txt", "2");
        next.remove("files/old");
        // The space, percent sign, hash and non-ASCII letter all have to be escaped correctly in
        // the address for this file to arrive.
        next.write("files/new/50% #界.bin", std::string(600'000, 'x'));
        next.write("files/empty.txt", "");
        next.write("files/Language.txt", Files::read(sourcePath("sample/files/Language.txt")) + "\n");
        publish("1.0.2", "two");
    }

    void publish(const std::string& folder, std::string_view printed) {
        next.script(scriptThatPrints(printed));
        // The version is the folder name up to the first underscore: "1.0.2_lowres" gives 1.0.2.
        // Without an underscore find returns npos and substr takes the whole name.
        next.write("VersionCode.txt", folder.substr(0, folder.find('_')));
        next.packInto(nginx.folderOf(folder));
    }

    // Offers the version and then runs the game to its end. The data folder belongs to the
    // fixture, so successive launches in a test build on each other.
    Outcome launch(std::string_view version, std::string_view members = {}, const Arguments& more = {}) {
        nginx.offer(version, members);
        Arguments options = nginx.options();
        options.insert(options.end(), more.begin(), more.end());
        return game.run(options);
    }

    /// Launches under strace, which without "-f" sees only the main thread, where all installing is done.
    Outcome traced(std::string_view version, Arguments arguments) {
        nginx.offer(version);
        // The order matters to strace: its own options come first, then the program, then that
        // program's arguments.
        arguments.insert(arguments.end(), {"-o", notes / "trace", buildPath("pemarin")});
        for (std::string& argument : game.commandLine(nginx.options())) arguments.push_back(std::move(argument));
        return Process("strace", arguments, {"ASAN_OPTIONS=detect_leaks=0"}).wait();  // that check cannot be traced
    }

    /// What the game sees, the data folder over the package, is the server's folder, and nothing is left lying about.
    void expectFilesOf(const std::string& folder) {
        FolderContents seen = contentsOf(game.data / "pemarin");
        // merge adds only names that are not there yet, so a file in the data folder hides the
        // package's file of the same name.
        seen.merge(contentsOf(game.package()));
        FolderContents served = contentsOf(nginx.folderOf(folder));
        for (FolderContents* files : {&seen, &served})
            std::erase_if(*files, [](const auto& file) {
                return file.first.starts_with("Tarvik/") || file.first == "VersionCode_update.txt" ||
                       file.first == "LowresFlag.txt";
            });
        EXPECT_EQ(seen, served);
        for (const char* scratch : {"Download", "Backup", "Garbage"})
            EXPECT_THAT(contentsOf(game.data / scratch), IsEmpty()) << scratch;
    }

    Nginx nginx;
    SmallGame game;
    // The content to be published next, edited and packed by the tests; it is never launched,
    // unlike the game above it.
    SmallGame next;
    TempFolder notes;
};

TEST_F(Update, FollowsTheServerForthAndBackAndRepairsDamage) {
    EXPECT_EQ(launch("1.0.0").out, "zero\n");  // nothing is published under the package's own version
    // The last step goes back to a lower version, which the game must follow just as it follows a
    // higher one.
    for (const auto& [version, printed] : {std::pair{"1.0.1", "one\n"}, {"1.0.2", "two\n"}, {"1.0.1", "one\n"}}) {
        const Outcome run = launch(version);
        EXPECT_EQ(run.out + run.err, printed);
        expectFilesOf(version);
    }

    // Eight bytes where the list says one: the damage is noticed although the version is
    // unchanged, and only this file is fetched.
    game.data.write("pemarin/table.txt", "too long");
    EXPECT_THAT(launch("1.0.1", {}, {"--verbose"}).err, HasSubstr("下载文件数:1\n"));
    expectFilesOf("1.0.1");

    std::filesystem::remove(game.data / "pemarin/table.txt");
    // Only one file is missing, yet a forced update fetches seven.
    EXPECT_THAT(launch("1.0.1", {}, {"--verbose", "--set", "TestForceUpdate=true"}).err, HasSubstr("下载文件数:7\n"));
    expectFilesOf("1.0.1");
}

TEST_F(Update, AtTheServersVersionAFileThatItNoLongerHasIsDeleted) {
    ASSERT_EQ(launch("1.0.2").out, "two\n");
    // The added entry claims 4 bytes while the file has 8, so it looks damaged. The server's list
    // does not have it, so it must be deleted rather than downloaded, hence the count of 0.
    game.data.write("pemarin/files.txt", game.dataFile("pemarin/files.txt") + "\nstale.txt|code|4\n");
    game.data.write("pemarin/stale.txt", "too long");

    EXPECT_THAT(launch("1.0.2", {}, {"--verbose"}).err, HasSubstr("下载文件数:0\n"));
    expectFilesOf("1.0.2");
}

TEST_F(Update, AFileThatTheServersNameAnotherWayOrTwiceIsKept) {
    EXPECT_EQ(launch("1.0.1").out, "one\n");
    const std::string list = nginx.folderOf("1.0.2") + "/files.txt";
    const std::string lines = Files::read(list);
    std::string respelt;
    for (const std::string_view line : split(lines, '\n')) {
        // "table.txt" becomes "./table.txt", and each file in "new/" is listed a second time as
        // "new/./...". If names were compared as plain text, the old "table.txt" would seem to be
        // gone from the server and be deleted after its replacement was installed.
        respelt += fmt::format("{}{}\n", line.starts_with("table.txt|") ? "./" : "", line);
        if (line.starts_with("new/")) respelt += fmt::format("new/./{}\n", line.substr(4));
    }
    Files::write(list, respelt);
    const Outcome run = launch("1.0.2");
    EXPECT_EQ(run.out, "two\n") << run;
    EXPECT_EQ(game.dataFile("pemarin/table.txt"), "2");
    EXPECT_EQ(game.dataFile("pemarin/new/50% #界.bin"), std::string(600'000, 'x'));
}

TEST_F(Update, AListThatNamesTheFolderItsOwnFilesIsObeyedInAllElse) {
    const std::string list = nginx.folderOf("1.0.1") + "/files.txt";
    const std::string lines = Files::read(list);
    for (const std::string own : {"LowresFlag.txt", "NoUseBackup.txt", "VersionCode.txt", ".unlisted", "files.txt"}) {
        // Starting without a data folder makes every round a complete installation, with just one
        // of the names added to the list.
        std::filesystem::remove_all(game.data / "pemarin");
        // For "files.txt" the server's file is the list itself, which the next statement writes,
        // so it must not be filled with "xy".
        if (own != "files.txt") Files::write(nginx.folderOf("1.0.1") + "/" + own, "xy");
        Files::write(list, fmt::format("{0}{1}|{2}|2|{2}\n", lines, own, Tarvik::Util::md5("xy")));
        EXPECT_EQ(launch("1.0.1").out, "one\n") << own;
        // The second launch must download nothing. If the server's "xy" had replaced one of the
        // folder's own records, the installation could seem out of date at each start.
        const Outcome again = launch("1.0.1", {}, {"--verbose"});
        EXPECT_EQ(again.out, "one\n") << own;
        EXPECT_THAT(again.err, testing::Not(HasSubstr("下载文件数"))) << own;
        EXPECT_EQ(game.dataFile("pemarin/VersionCode.txt"), "1.0.1") << own;
        EXPECT_EQ(game.dataFile("pemarin/table.txt"), "1") << own;
        std::filesystem::remove(nginx.folderOf("1.0.1") + "/" + own);
    }
}

TEST_F(Update, ANewerPackageEmptiesTheDataFolder) {
    EXPECT_EQ(launch("1.0.2").out, "two\n");
    // Versions compare number by number: 1.0.10 is newer than 1.0.2 because 10 is greater than 2,
    // although it sorts before it as text.
    game.write("VersionCode.txt", "1.0.10");
    EXPECT_EQ(launch("1.0.10").out, "zero\n");
    EXPECT_EQ(contentsOf(game.data / "pemarin").size(), 2u);
    EXPECT_EQ(game.dataFile("pemarin/VersionCode.txt"), "1.0.10");
}

TEST_F(Update, ARestartTakesWhatWasPublishedMeanwhile) {
    // The script restarts once, as soon as the file "published" exists. The text goes through
    // fmt::format, so any further brace in it would have to be doubled.
    game.script(fmt::format(R"(
        function OnReady() print("waiting") end
        function OnFrame()
            if restarted or not Tarvik.FileTool.IsFileExists("{}") then return end
            restarted = true
            ProjectManager.Instance:Restart()
        end)",
                            notes / "published"));
    nginx.offer("1.0.0");
    Arguments options = nginx.options();
    options.insert(options.end(), {"--headless", "--package", game.package(), "--data", game.data.path()});
    // Started directly because launch() returns only when the game has ended, and here the test
    // has to act while it runs.
    Process running(buildPath("pemarin"), options);
    ASSERT_TRUE(running.waitForOutput("waiting"));

    // The new version must be on offer before the file is written, since the file sets off the
    // restart, which would otherwise still find 1.0.0.
    nginx.offer("1.0.2");
    notes.write("published", "");
    const Outcome run = running.wait();
    EXPECT_EQ(run.out + run.err, "waiting\ntwo\n");
    expectFilesOf("1.0.2");
}

TEST_F(Update, ChangesResolutionWithinOneVersion) {
    // Both folders carry version 1.0.2, so the version number alone gives no reason to update; the
    // change of resolution must bring about the exchange in both directions.
    publish("1.0.2_lowres", "small");
    EXPECT_EQ(launch("1.0.2").out, "two\n");

    EXPECT_EQ(launch("1.0.2", R"("LowResEnable": "1")", {"--set", "TestLowres=true"}).out, "small\n");
    EXPECT_TRUE(Files::isFile(game.data / "pemarin/LowresFlag.txt"));
    expectFilesOf("1.0.2_lowres");

    EXPECT_EQ(launch("1.0.2", {}, {"--pref", "isDebug=True"}).out, "two\n");
    EXPECT_FALSE(Files::isFile(game.data / "pemarin/LowresFlag.txt"));
    expectFilesOf("1.0.2");
}

TEST_F(Update, TheFilesAndTheirFoldersReachTheDiskBeforeTheMarker) {
    // With "-y" strace prints the path behind each descriptor, so a flushed file shows up as its
    // path followed by ">)". The pattern takes in every call whose name starts with rename.
    ASSERT_EQ(traced("1.0.2", {"-y", "-e", "trace=fsync,/^rename"}).out, "two\n");
    const std::string trace = Files::read(notes / "trace");
    // The last mention of the download folder is the final move out of it, and the first mention
    // of the marker is where it is put in place. The flushes must lie between the two, or a power
    // cut could leave a marker that vouches for files not yet on the disk.
    const std::size_t lastMove = trace.rfind("/Download/");
    const std::size_t marker = trace.find("/pemarin/NoUseBackup.txt");
    ASSERT_LT(lastMove, marker);
    // The empty entry stands for the data folder itself. Folders are flushed as well as files,
    // because a new name is stored in its folder.
    for (const std::string path : {"", "/table.txt", "/new", "/lua", "/lua/lua64", "/lua/lua64/lua.pelorax"})
        EXPECT_THAT(trace.substr(lastMove, marker - lastMove), HasSubstr("/pemarin" + path + ">)"));

    // What the next start reads must not come to its place empty.
    for (const std::string name : {".added", ".unlisted", "files.txt", "VersionCode.txt"})
        EXPECT_LT(trace.rfind("/Garbage/" + name + ">)"), trace.rfind("/Garbage/" + name + '"')) << name;
}

TEST_F(Update, AFailingDiskEndsTheLaunchAndSparesTheOldVersion) {
    // Each case holds the call that fails and its error, the path under the data folder to which
    // the fault is confined, and a part of the message that must be shown.
    const struct {
        const char* fault;
        const char* path;
        const char* shown;
    } cases[] = {
        {"write:error=ENOSPC", "Download/table.txt.Temp", "No space left on device"},
        {"read:error=EIO", "Download/table.txt.Temp", "md5Code NoEqual()("},
        {"/^mkdir:error=EACCES", "Download/new", "Cannot download new/"},
        {"/^rename:error=EACCES", "Download/table.txt", "Cannot move a file"},  // in mid-install
        {"fsync:error=EIO", "pemarin/table.txt", "Input/output error"},
        {"write:error=ENOSPC", "Garbage/.unlisted", "No space left on device"},
    };
    ASSERT_EQ(launch("1.0.1").out, "one\n");
    for (const auto& [fault, path, shown] : cases) {
        SCOPED_TRACE(fault);
        // "-f" takes in the other threads too, since these faults hit the downloading as well as
        // the installing, and "-P" limits them to calls on the one path.
        const Outcome run = traced("1.0.2", {"-f", "-P", game.data / path, "-e", std::string("inject=") + fault});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr(shown));

        // Going back to 1.0.1 proves that the old files are whole again and the scratch folders
        // empty, and it gives the next case the same starting point.
        EXPECT_EQ(launch("1.0.1").out, "one\n");
        expectFilesOf("1.0.1");
    }
}

/// The points are dealt out to several tests, which can run side by side.
class KilledUpdate : public Update, public testing::WithParamInterface<int> {
public:
    // Serves both as the number of test instances and as the step between the points of one
    // instance; the two must agree for every point to be covered once.
    static constexpr int kShares = 4;

protected:
    /// Each call of the last trace that changed the persistent folder's entries, as "rename:when=3".
    std::vector<std::string> changesTraced() const {
        const std::string trace = Files::read(notes / "trace");
        std::map<std::string_view, int> counts;
        std::vector<std::string> changes;
        for (const std::string_view line : split(trace, '\n')) {
            const std::string_view call = line.substr(0, line.find('('));
            // Failed calls are counted too, because strace counts them when it looks for the n-th
            // call, but only successful ones are listed. If the first mkdir fails and the second
            // succeeds, the result is just "mkdir:when=2".
            const int number = ++counts[call];
            if (line.ends_with("= 0")) changes.push_back(fmt::format("{}:when={}", call, number));
        }
        return changes;
    }
};

TEST_P(KilledUpdate, TheNextStartEndsWithExactlyTheServersFiles) {
    ASSERT_EQ(launch("1.0.1").out, "one\n");
    copyFolder(game.data.path(), notes / "before");
    ASSERT_EQ(traced("1.0.2", {"-e", "trace=/^(rename|unlink|mkdir|rmdir)"}).out, "two\n");
    const std::vector<std::string> changes = changesTraced();
    // Guards against a trace that recorded next to nothing, with which the loop below would pass
    // without testing anything.
    ASSERT_GT(changes.size(), 30u);

    // Share 1 takes the points 1, 5, 9 and so on, so the four shares together cover each point
    // exactly once.
    for (auto i = static_cast<std::size_t>(GetParam()); i < changes.size(); i += kShares) {
        SCOPED_TRACE("killed at " + changes[i]);
        copyFolder(notes / "before", game.data.path());
        // The process is killed at the chosen call, which relies on the update making the same
        // calls in the same order as in the traced run. A death by signal is reported as 128 plus
        // its number.
        ASSERT_EQ(traced("1.0.2", {"-e", "inject=" + changes[i] + ":signal=KILL"}).status, 128 + SIGKILL);
        // Saved because the launch below repairs the folder, while the second case needs the same
        // damage again.
        copyFolder(game.data.path(), notes / "killed");

        EXPECT_EQ(launch("1.0.2").out, "two\n");
        expectFilesOf("1.0.2");

        // The harder case: the update has been withdrawn, so nothing that is fetched again covers the damage.
        copyFolder(notes / "killed", game.data.path());
        EXPECT_EQ(launch("1.0.1").out, "one\n");
        expectFilesOf("1.0.1");
    }
}

// The end of the range is excluded, so the shares are 0 to 3.
INSTANTIATE_TEST_SUITE_P(AtEveryPoint, KilledUpdate, testing::Range(0, KilledUpdate::kShares));

}  // namespace
}  // namespace Testing
