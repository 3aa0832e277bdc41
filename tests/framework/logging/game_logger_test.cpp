/*
 * Checks the logger's three outlets: files by type, the scripts' error handler and the on-screen
 * list. Lines are queued first and filed later, so tests let time pass before they read a file.
 * The queue and the list are static and capped, which is what the counts below measure. The
 * on-screen test works through posted taps and reads the overlay items that result.
 */
#include "framework/logging/game_logger.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "framework/config/app_const.h"
#include "framework/util/lua_helper.h"
#include "resources/files/file_tool.h"
#include "resources/pools/object_pool_manager.h"
#include "support/frames.h"
#include "support/restored.h"
#include "support/small_game.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;

std::string logFile(const std::string& type) {
    return AppConst::logPath() + "/" + type + ".txt";
}

void startLogger() {
    // The object pool is registered before InitLog() runs, so the logger finds it in place.
    SceneObject& object = SceneObject::create("Logger");
    Managers::current().m_ObjectPoolManage = object.addComponent<ObjectPoolManager>();
    object.addComponent<GameLogger>().InitLog();
}

void tap(Vector2 fromTopLeft) {
    for (const auto action : {PointerAction::Down, PointerAction::Up})
        Input::post(MouseEvent{action, {fromTopLeft.x, Screen::size().y - fromTopLeft.y}});
    runFrames(4);
}

TEST(GameLogger, StartsAFileAfreshOnlyWhenItIsTooLarge) {
    FileTool::WriteTextToFile(logFile("Warning"), std::string(512'001, 'x'), false);
    FileTool::WriteTextToFile(logFile("Error"), std::string(512'000, 'x'), false);
    startLogger();

    // The limit itself is still accepted: 512,000 bytes are kept, one more empties the file.
    EXPECT_EQ(Files::read(logFile("Warning")), "");
    EXPECT_EQ(Files::read(logFile("Error")).size(), 512'000u);
    EXPECT_TRUE(Files::isFile(logFile("Assert")));
}

TEST(GameLogger, FilesABurstWithinItsBudgetAndKeepsTheLatestRecords) {
    startLogger();
    for (int i = 1; i <= 250; ++i) Log::info(fmt::format("line {}", i));
    // Nothing is filed at the moment of logging; the lines wait for the timed write.
    EXPECT_EQ(Files::read(logFile("Log")), "");

    runSeconds(1.1);
    EXPECT_THAT(Files::read(logFile("Log")), ContainsRegex("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}:line 1\n\n"));
    EXPECT_THAT(Files::read(logFile("Log")), EndsWith(":line 180\n\n打印日志过多(70)，已省略……\n\n"));
    EXPECT_EQ(GameLogger::m_AllLogQueue.size(), 200u);
    EXPECT_EQ(GameLogger::m_AllLogQueue.front()->msg, "line 51");

    for (int i = 1; i <= 5; ++i) Log::info(fmt::format("more {}", i));
    runSeconds(1);
    // The next write has room for three of the five lines and counts the other two as left out.
    EXPECT_THAT(Files::read(logFile("Log")), EndsWith(":more 3\n\n打印日志过多(2)，已省略……\n\n"));

    for (int i = 0; i < 5000; ++i) Log::info("again");
    // Equal lines are not merged; the list simply stops at 1000.
    EXPECT_EQ(GameLogger::LogList.size(), 1000u);
}

TEST(GameLogger, TellsTheScriptsOfEachNewErrorEvenAfterTheirHandlerFails) {
    SmallGame game;
    game.script(R"(
        function ErrLogPart.OnHandleLog(text, trace, type)
            Util.Log("heard " .. type .. " " .. text:sub(1, 6))
            if text == "first" then error("broken", 0) end
        end
        function OnReady()
            Util.LogWarning("warned") Util.LogError("warned")
            Util.LogError("first") Util.LogError("first") Util.LogError("second")
        end)");
    game.startHere();
    runSeconds(6);

    std::string heard;
    for (const std::string& line : GameLogger::LogList)
        if (line.starts_with("heard")) heard += line + "; ";
    // An error is passed on once per text, so the repeated "first" is not heard again, nor is
    // "warned", which a warning had already used. The handler's own failure is queued while
    // "first" is handled and so comes after "second". Level 0 keeps Lua from putting a position
    // before "broken", and the handler does not fail on that text, so no loop arises.
    EXPECT_EQ(heard, "heard 0 first; heard 0 second; heard 4 broken; ");
    // The file, unlike the handler, gets the repeated error both times.
    EXPECT_THAT(Files::read(logFile("Error")), ContainsRegex(":first\n\n.*:first\n\n"));
    EXPECT_THAT(Files::read(logFile("Exception")), HasSubstr("broken"));
}

TEST(GameLogger, TheOnScreenListOpensAndLosesThePressedEntry) {
    startLogger();
    for (const char* line : {"old", "middle", "new"}) Log::info(line);
    runFrames();
    // The list draws nothing until IsShowLogger is on.
    EXPECT_TRUE(Overlay::items().empty());

    const Restored showLogger(AppConst::IsShowLogger, true);
    tap({30, 20});
    // Entries stand 300 apart with the newest on top, so 400 falls on "middle". Once it is gone,
    // "old" moves up from 600 to 300 and the numbers close up.
    tap({200, 400});
    std::string shown;
    for (const auto& item : Overlay::items())
        if (!item.text.empty()) shown += fmt::format("{}@{} ", item.text, item.rect.y);
    EXPECT_EQ(shown, "Close@2 1:new@0 0:old@300 ");
}

}  // namespace
}  // namespace Tarvik
