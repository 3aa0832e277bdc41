/*
 * Checks how C++ and Lua work together: calls by name, timers, object handles, script lookup and
 * reloading, and typed reads from Lua tables. Tests on the Scripting fixture start a small game,
 * wait until its OnReady has run, then run snippets in the manager's state and compare results as
 * text. Snippets leave globals such as calls behind for later steps, so the order within a test
 * matters. The tests of handles across managers and of table values do without the fixture.
 */
#include <gmock/gmock.h>

#include "engine/lua/state.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "framework/config/app_const.h"
#include "framework/scripting/game_object_manager.h"
#include "framework/scripting/lua_calls.h"
#include "framework/scripting/lua_file_utils.h"
#include "framework/scripting/lua_manager.h"
#include "framework/scripting/lua_value.h"
#include "framework/util/lua_helper.h"
#include "framework/util/startup.h"
#include "pack/packer.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/restored.h"
#include "support/small_game.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

struct Scripting : testing::Test {
    void SetUp() override {
        // Has to be written before the game starts; the test of bundled scripts requires it later.
        game.write("lua/Extra/Bonus.lua", "return 'bonus'");
        game.script(R"(function OnReady() ready = true end
                       Timers, calls = WaitingTimeToCallbak.Instance, ""
                       function note(owner, data) calls = calls .. owner.name .. (data and data.mark or "") end)");
        game.startHere();
        // The manager is tested first because lua() dereferences it. Finding ready then shows that
        // OnReady has run.
        ASSERT_TRUE(runUntil([] { return LuaHelper::GetLuaManager() && !lua().find("ready").isNil(); }));
    }

    static LuaState& lua() { return *LuaHelper::GetLuaManager()->GetLuaState(); }
    static void run(std::string_view script) { lua().doString(script); }
    // Only the first result is kept, so several values have to be joined inside the expression.
    static std::string eval(const std::string& expression) {
        return lua().doString("return " + expression).at(0).toString();
    }

    SmallGame game;
};

TEST_F(Scripting, CallsByNameGiveResultsNothingOrTheScriptsError) {
    run("M = {swap = function(a, b) return b, a end, fail = function() error('no') end}");
    EXPECT_THAT(Util::CallMethod("M", "swap", 1, "two"), ElementsAre(LuaVariant("two"), LuaVariant(1)));
    // Lua receives the results as one table, here {2, 1}.
    EXPECT_EQ(eval("Util.CallMethod('M', 'swap', 1, 2)[1]"), "2");
    EXPECT_TRUE(Util::CallMethod("M", "missing").empty());
    EXPECT_THROW(Util::CallMethod("M", "fail"), LuaError);
    // The function that raised an error above now gives nothing, because it is not called while
    // IsStart is false.
    LuaHelper::GetLuaManager()->IsStart = false;
    EXPECT_TRUE(Util::CallMethod("M", "fail").empty());
}

TEST_F(Scripting, TimersFireInRealTimeAsOftenAsAsked) {
    // With game time stopped, only real time can fire these. The first timer is due at 0.4, 0.8
    // and 1.2 s, b once at 0.5 s, and c, repeating because of its true, at 0.7 and 1.4 s, which
    // gives "ab!caac". The timer on error is removed before it is due.
    run(R"(Engine.Time.scale = 0
           a, b, c = {name = "a"}, {name = "b"}, {name = "c"}
           thrice = Timers:AddTimerEvent(0.4, a, note, 3)
           Util.WaitTimeToCallback(0.5, b, note, {mark = "!"})
           Util.WaitTimeToCallback(0.7, c, note, true)
           Timers:AddTimerEvent(0.1, b, error)
           Timers:RemoveTimerEvent(b, error))");
    runSeconds(1.5);
    EXPECT_EQ(eval("thrice .. calls .. tostring(Timers:IsEventexist(thrice))"), "1001ab!caacfalse");

    // A repeating timer with no delay removes itself from inside its own callback and so fires
    // just once.
    run("calls = '' Util.RemoveTimeCallback(c) own = Util.WaitTimeToCallback(0, a, function() note(a) "
        "Util.RemoveTimeCallback(own) end, true)");
    runSeconds(2);
    // The 0 is the id returned when there is no function to call.
    EXPECT_EQ(eval("calls .. Util.WaitTimeToCallback(1, a, nil)"), "a0");
}

TEST_F(Scripting, ThePolledTimersFireOnceByTheirOwnClock) {
    const LogCapture log;
    run(R"(polled = Engine.SceneObject.create("timers"):addComponent("TimerManager")
           Engine.Time.scale = 0.5
           polled:StartTimer(0.05)
           polled:AddTimerEvent("a", 1, note, {name = "game"}, true)
           for i = 1, 2 do polled:AddTimerEvent("b", 1, note, {name = "real"}, false) end)");
    runSeconds(3);
    // The timer passed true follows game time, which at half speed needs 2 s for its 1 s, so
    // "real" comes first. The second "b" is refused.
    EXPECT_EQ(eval("calls"), "realgame");
    EXPECT_THAT(log.errors, ElementsAre("TimerManager.AddTimerEvent,重复订阅定时器，key:b"));
}

TEST_F(Scripting, HandlesReportMovesAndDestructionsOnce) {
    run(R"(H, objects = GameObjectManager, {}
           for i = 1, 3 do
               objects[i] = Engine.SceneObject.create("object")
               H.EnableUpdatePosition(H.BindObj(objects[i]), true)
           end
           H.Set_Position(2, 4, 5, 6)
           H.Set_Position(3, 1, 1, 1)
           quiet = select("#", H.FrameUpdate_GetDestry())
           objects[3]:destroyNow())");
    // With nothing destroyed, FrameUpdate_GetDestry returns no value at all, hence the first 0.
    // Moves come as a flat list of handle and coordinates. Handle 3 moved too but was destroyed
    // before the report, and a second call finds nothing new.
    EXPECT_EQ(eval("quiet .. ' ' .. table.concat(H.FrameUpdate_Position(), ',') .. ' ' .. #H.FrameUpdate_Position()"),
              "0 2,4,5,6 0");
    run("H.UnBindObj(objects[1])");
    // Binding an unbound object again gives 0, a bound one keeps its handle 2, and the destroyed 3
    // is reported.
    EXPECT_EQ(eval("H.BindObj(objects[1]) .. H.BindObj(objects[2]) .. table.concat(H.FrameUpdate_GetDestry())"), "023");
    EXPECT_THAT(errorOf([] { run("H.Get_Position(3)"); }), HasSubstr("handle 3"));
}

TEST(ObjectHandles, ClonesAndSurvivorsOfAReloginGetHandlesOfTheirOwn) {
    using Handles = GameObjectManager;
    const auto startManager = [] { SceneObject::create("managers").addComponent<Handles>().LaunchInitialize(); };
    startManager();
    SceneObject& survivor = SceneObject::create("survivor");
    SceneObject& other = SceneObject::create("other");
    EXPECT_EQ(Handles::BindObj(survivor), 1);
    EXPECT_EQ(Handles::BindObj(other), 2);

    // A new manager counts from 1 again, while survivor and other still carry handles from the old
    // one.
    Handles::Instance->destroyNow();
    startManager();
    SceneObject& neverActive = SceneObject::create("hidden");
    neverActive.setActive(false);
    EXPECT_EQ(Handles::BindObj(neverActive), 1);
    EXPECT_EQ(Handles::BindObj(survivor), 2);
    EXPECT_EQ(Handles::BindObj(survivor.clone()), 3);
    // The old handle of other was 2, which now belongs to survivor. Unbinding other must not
    // release it.
    Handles::UnBindObj(other);
    EXPECT_EQ(&Handles::Instance->AssertGetObject(2), &survivor);

    // An object that was never active has its destruction reported too.
    neverActive.destroy();
    runFrames(2);
    EXPECT_THAT(Handles::FrameUpdate_GetDestry(), testing::ElementsAre(1));
}

TEST_F(Scripting, BundledScriptsAreFoundByFileNameAlsoOnDemandAndInTheSplitLayout) {
    // Neither the folder nor the letter case has to match Extra/Bonus.lua.
    EXPECT_EQ(eval("require 'Elsewhere.BONUS'"), "bonus");
    EXPECT_THAT(errorOf([] { run("require 'a.b.c'"); }), HasSubstr("no file 'c.lua' in lua_a_b.pelorax"));

    const TempFolder content;
    content.write("VersionCode.txt", "2");
    for (const std::string path : {"engine/Class", "data_tables/Bonus", "Plain"})
        content.write("lua/" + path + ".lua", "return '" + path + "'");
    Pack::pack(content.path(), Application::host().persistentDataPath + "/pemarin", {.splitLua = true});
    Startup::IsSingLuaBundle = false;
    // Each bundle is loaded to learn its file names, then all are dropped, so the requires below
    // have to open them again.
    run(R"(local manager, loader = LuaHelper.GetLuaManager(), LuaFileUtils.Instance
           for _, name in ipairs {"engine", "data_b", "code"} do loader:AnalysisAssetNames(manager:LoadLuaBundle(name .. ".pelorax")) end
           loader:ClearAllLuaBundles()
           manager.isBundleUnload = true)");
    EXPECT_EQ(eval("require 'Class' .. ' ' .. require 'Bonus' .. ' ' .. require 'Plain'"),
              "engine/Class data_tables/Bonus Plain");
    // With isBundleUnload set, no bundle stays open after its script is loaded.
    EXPECT_TRUE(LuaFileUtils::Instance()->zipMap.empty());
}

TEST_F(Scripting, TheLastFolderWinsAndAReloadTakesItsNameAsAValue) {
    const TempFolder scripts;
    scripts.write("A/Logic/Rules.lua", "rules = 'A'");
    scripts.write("B/Logic/Rules.lua", "rules = 'B'");
    const Restored plainFiles(AppConst::LuaBundleMode, false);
    for (const char* folder : {"A", "B"}) LuaFileUtils::Instance()->addSearchFolder(scripts / folder);
    EXPECT_EQ(errorOf([] { LuaFileUtils::Instance()->addSearchFolder("C"); }), "C is not a full path");
    // The require runs first and sets rules; B was added last and wins.
    EXPECT_EQ(eval("require 'Logic.Rules' and rules"), "B");

    const LogCapture log;
    scripts.write("B/Logic/Rules.lua", "rules = 'changed'");
    // The first name holds a quote and Lua text. It has to be treated as a name only, so injected
    // stays nil. The second shows that a backslash and the extension are accepted.
    for (const char* name : {"Game' injected = true --", "Logic\\Rules.lua"})
        LuaHelper::GetLuaManager()->OnChanged(name);
    // The reported names take effect here; the one without a file accounts for the single error.
    LuaHelper::GetLuaManager()->UpdateChangeLuaFile();
    EXPECT_EQ(eval("rules .. tostring(injected)"), "changednil");
    EXPECT_EQ(log.errors.size(), 1);
}

TEST(LuaValues, ParseTheItemsTextAndNameWhatIsWrong) {
    LuaState lua;
    const LuaTable table = lua.doString(R"(return {7, n = "3", half = 3.5, flag = "TRUE", grid = {{4, 5}, {}},
                                           points = {{1, 10}}, attrs = {{Id = 7, Value = 3}}, broken = {{Id = 7}}})")
                               .at(0)
                               .table();
    EXPECT_EQ(LuaValue::IntValue(table, "n"), 3);
    EXPECT_TRUE(LuaValue::BoolValue(table, "flag"));
    EXPECT_EQ(LuaValue::StringValue(table, "half"), "3.5");
    EXPECT_EQ(LuaValue::StringValue(table, "none"), std::nullopt);
    EXPECT_EQ(errorOf([&] { LuaValue::StringValue(table, "grid"); }), "Lua field 'grid': expected string, got table");
    // Index 1 gives nothing here, although table[1] in Lua is 7.
    EXPECT_EQ(LuaValue::StringValue(table, 1), std::nullopt);
    EXPECT_THAT(LuaValue::IntArray2Value(table, "grid"), ElementsAre(ElementsAre(4, 5), ElementsAre()));
    // Points are read by position, attributes by their Id and Value keys.
    EXPECT_THAT(LuaValue::PointWeightArrayValue(table, "points"), ElementsAre(PointWeight{1, 10}));
    EXPECT_THAT(LuaValue::IntAttrArrayValue(table, "attrs"), ElementsAre(IntAttr{7, 3}));
    EXPECT_THAT(errorOf([&] { LuaValue::IntValue(table, "half"); }), HasSubstr("half"));
    EXPECT_THAT(errorOf([&] { LuaValue::IntAttrArrayValue(table, "broken"); }), HasSubstr("Value"));
}

}  // namespace
}  // namespace Tarvik
