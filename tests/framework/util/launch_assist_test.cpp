/*
 * Checks file helpers against a real temporary folder and a small game that has been started up to
 * its running state. Reads, writes, moves and deletions are tried once where they succeed and once
 * where the file system must refuse them. A refusal that the caller allows is only logged, while
 * any other one throws and sets the shared launch error.
 */
#include "framework/util/launch_assist.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "framework/launch/project_manager.h"
#include "framework/launch/text_readers.h"
#include "framework/util/paths.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/small_game.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LaunchFiles : public testing::Test {
protected:
    LaunchFiles() {
        // The resource has to exist before the game starts, and the tests begin only once start-up
        // has reached its running state.
        game.write("builtin/texts/rules.txt", "offside");
        game.startHere();
        runUntil([] { return ProjectManager::m_RunState == RunState::RunState_Run; });
    }

    SmallGame game;
    TempFolder folder;
    // Declared after folder because its initialiser writes into it.
    const std::string file = folder.write("file", "text");
};

TEST_F(LaunchFiles, WriteReadAndList) {
    // The text starts with a three-byte UTF-8 mark, which the read below drops. The folder "new"
    // does not exist yet, so writing has to make it.
    EXPECT_TRUE(LaunchAssist::WriteFile(folder / "new/a.txt", "\xEF\xBB\xBFone", false));
    EXPECT_TRUE(std::filesystem::is_empty(Util::GarbagePath()));
    EXPECT_EQ(LaunchAssist::ReadFileTextFromDataPath(folder / "new/a.txt", false), "one");
    EXPECT_EQ(LaunchAssist::ReadFileTextFromDataPath(folder / "missing", true), std::nullopt);
    EXPECT_THAT(LaunchAssist::GetAllFileList(folder.path()), ElementsAre(file, folder / "new/a.txt"));
    // Both the path and the two parts are brought to single forward slashes before the search:
    // a/old/b with old/ replaced by new/.
    EXPECT_EQ(LaunchAssist::ReplacePath("a\\old//b", "old/", "new\\"), "a/new/b");
    EXPECT_EQ(LaunchAssist::ReadTextFromResources("texts/rules.txt"), "offside");

    LaunchAssist::ReadFileText reader;
    Startup::Launch_StartCoroutine(reader.Do(folder / "new/a.txt"));
    // The reader is a routine, so its text is there only after some frames have passed.
    runFrames(5);
    EXPECT_EQ(reader.text, "one");
    EXPECT_FALSE(Startup::m_LaunchError);
}

TEST_F(LaunchFiles, AFailureThatIsAllowedIsTriedTenTimesAndNotReported) {
    const LogCapture log;
    // The kernel lets nobody delete this file, so each try fails and logs one error.
    EXPECT_FALSE(LaunchAssist::DeleteFile("/proc/version", true));
    EXPECT_EQ(log.errors.size(), 10u);
    EXPECT_FALSE(Startup::m_LaunchError);
}

TEST_F(LaunchFiles, AnyOtherFailureIsReportedByItsKindAndDoesNotReturn) {
    using namespace LaunchAssist;
    // A path below a regular file can be neither read nor created.
    const std::string blocked = file + "/below";
    const struct {
        std::function<void()> operation;
        const char* kind;
        std::string path;
        const char* shown;
    } cases[] = {
        {[&] { ReadFileTextFromDataPath(blocked, false); }, "ReadFileText_DataPath", blocked, "file no exist"},
        {[&] { ReadTextFromResources("none.txt"); }, "ReadTextFromResources", "none", "load null"},
        {[&] { WriteFile(blocked, "x", true); }, "MoveFile", blocked, "Cannot move a file"},
        {[&] { MoveFolder(Util::GarbagePath(), blocked); }, "MoveFolder", blocked, "Cannot move a folder"},
        {[&] { DeleteFile("/proc/version", false); }, "DeleteFile", "/proc/version", "Cannot delete"},
        {[&] { CreateDirectory(blocked); }, "CreateDirectory", blocked, "Cannot create"},
        {[&] { ReplacePath("a/b", "c", "d"); }, "ReplacePath", "a/b", "no oldpath:c"},
    };
    // Each case has its own capture, so the last error belongs to it. WriteFile is expected under
    // the kind MoveFile, and a resource is named without its extension.
    for (const auto& [operation, kind, path, shown] : cases) {
        const LogCapture log;
        EXPECT_THAT(errorOf(operation), AllOf(HasSubstr(shown), HasSubstr(path)));
        EXPECT_THAT(log.errors.back(), HasSubstr(fmt::format("[ErrorType]:{}\n[File]:{}\n[Error]:", kind, path)));
    }
    EXPECT_TRUE(Startup::m_LaunchError);
}

}  // namespace
}  // namespace Tarvik
