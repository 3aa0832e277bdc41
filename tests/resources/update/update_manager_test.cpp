#include "resources/update/update_manager.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/config/app_const.h"
#include "framework/launch/project_manager.h"
#include "framework/util/paths.h"
#include "framework/util/startup.h"
#include "resources/files/file_tool.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/restored.h"
#include "support/small_game.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A launch in this process, whose downloads run on the network thread and are checked on threads of their own.
class UpdateThreads : public testing::Test {
protected:
    UpdateThreads() { game.script("function OnReady() end"); }

    void launchWith(const std::string& lines) {
        game.configure(R"("ResUpdateVersion": "2", "NoMatchMd5": "1")");
        game.server.reply("/update/2/files.txt", Files::read(game.package() + "/files.txt") + lines);
        game.startHere();
    }

    std::vector<std::string> filesAskedFor() const {
        std::vector<std::string> names;
        for (const auto& request : game.server.requests("/update/2/file_"))
            names.push_back(request.target.substr(request.target.find('_') + 1));
        return names;
    }

    TempFolder served;
    SmallGame game;
};

TEST_F(UpdateThreads, LargeAndSmallFilesTakeTurns) {
    std::string lines;
    for (const int size : {40, 100, 10, 50}) {
        served.write(fmt::format("file_{}", size), std::string(static_cast<std::size_t>(size), 'x'));
        lines += fmt::format("file_{0}|code|{0}\n", size);
    }
    game.server.serveFolder("/update/2/", served.path());
    const Restored oneAtATime(AppConst::UpdateThreadNum, 1);
    launchWith(lines);

    ASSERT_TRUE(waitUntil([] { return ProjectManager::m_RunState == RunState::RunState_Run; }));
    EXPECT_THAT(filesAskedFor(), ElementsAre("10", "100", "40", "50"));
    EXPECT_FALSE(ProjectManager::Instance->sceneObject().findComponent<UpdateManager>());
    EXPECT_EQ(SceneObject::find("resVer/Text")->requireComponent<Text>().text(), "ResVer: 2");
}

TEST_F(UpdateThreads, TwentyFilesAreInFlightAndTheViewShowsTwoThirdsOfTheSizes) {
    std::string lines = "file_done|code|3000000\n";
    for (int i = 0; i < 25; ++i) lines += fmt::format("file_{}|code|120000\n", i);
    game.server.stall("/update/2/file_");
    for (const auto& [name, text] :
         {std::pair{AppConst::VersionFileName, "1.0.0"}, {AppConst::VersionFileName_Update, "2"}})
        FileTool::WriteTextToFile(Util::DataPath() + name, text, false);
    FileTool::CopyFile(game.package() + "/files.txt", Util::DataPath() + "files.txt", true);
    FileTool::WriteTextToFile(Util::DownloadPath() + "file_done", "an earlier run has checked it", false);
    launchWith(lines);

    ASSERT_TRUE(waitUntil([this] { return filesAskedFor().size() >= 20; }));
    runFrames(20);
    EXPECT_THAT(filesAskedFor(), SizeIs(20));
    EXPECT_THAT(SceneObject::find("miaoshu")->requireComponent<Text>().text(),
                HasSubstr("Downloaded: 1.91 MB/3.81 MB    \n速度 Speed: "));
    EXPECT_EQ(SceneObject::find("FillArea")->requireComponent<Slider>().value(), 0.5f);
}

/// Lists that name a file and what its download is called until it is checked, or a folder of that name.
class ClashingList : public UpdateThreads, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ClashingList, IsRefusedBeforeAnyFileIsFetched) {
    const auto& [lines, clash] = GetParam();
    const LogCapture log;
    launchWith(lines);
    ASSERT_TRUE(waitUntil([] { return Startup::m_LaunchError; }));
    EXPECT_THAT(log.lines, Contains(HasSubstr(clash)));
    EXPECT_THAT(filesAskedFor(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(InEitherOrder, ClashingList,
                         testing::Values(std::pair{"file_t.bin|code|3000000\nfile_t.bin.Temp|code|1000\n",
                                                   R"("file_t.bin" and "file_t.bin.Temp";)"},
                                         std::pair{"file_t.bin.Temp|code|1000\nfile_t.bin|code|3000000\n",
                                                   R"("file_t.bin" and "file_t.bin.Temp";)"},
                                         std::pair{"file_t.bin.Temp/x|code|1000\nfile_t.bin|code|3000000\n",
                                                   R"("file_t.bin" and "file_t.bin.Temp/x";)"}));

}  // namespace
}  // namespace Tarvik
