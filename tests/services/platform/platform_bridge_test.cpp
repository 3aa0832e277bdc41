#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/util/lua_helper.h"
#include "framework/util/paths.h"
#include "services/platform/bugly_manager.h"
#include "services/platform/platform_bridge_manager.h"
#include "services/platform/platform_settings.h"
#include "services/platform/sdk_manager.h"
#include "services/platform/web_mediator.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/native_recorder.h"
#include "support/restored.h"
#include "support/running_scripts.h"

namespace {

using namespace Tarvik;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

struct PlatformBridge : testing::Test {
    PlatformBridge() {
        Managers::current().m_PlatformBridgeManager = bridge;
        lua.doString("bridge = Tarvik.LuaHelper.GetPlatformBridgeManager()");
    }

    void skipIntroduction() {
        bridge.GetAndroidJavaObject();
        native.take();
    }
    static void deliver(std::string method, std::string text) {
        NativeLayer::sendMessage("Controller", std::move(method), std::move(text));
        runFrames();
    }
    std::string eval(const std::string& expression) {
        return lua.doString("return tostring(" + expression + " or nil)")[0].string();
    }

    LogCapture log;
    NativeRecorder& native = NativeRecorder::installed();
    LuaState& lua = runningScripts();
    PlatformBridgeManager& bridge = SceneObject::create("Controller").addComponent<PlatformBridgeManager>();
};

TEST_F(PlatformBridge, IntroducesItselfOnceAndShakesHandsEachTime) {
    const Restored gameKey(PlatformSettings::GameKey, "0123456789abcdef");
    const Restored buglyId(BuglyManager::BuglyAppID, "00000abcde");
    const std::string launch = R"(Activity.OnRecvSDKLaunchInit(false, "0123456789abcdef", false))";
    bridge.InitPlatform();
    EXPECT_THAT(native.take(),
                ElementsAre(R"(Activity.InitPlatformBridge("Controller", "Standalone", "00000abcde"))", launch));

    const std::pair<const char*, bool> replies[] = {
        {R"({"isHadExitBox": true})", true}, {"{", true}, {"{}", false}, {R"({"isHadExitBox": true})", true}};
    for (const auto& [reply, hasBox] : replies) {
        deliver("ReceiveLaunchInitMsgFromSDK", reply);
        EXPECT_EQ(bridge.IsHadExitBox(), hasBox) << reply;
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no JSON")));

    lua.doString("bridge:InitPlatform()");
    EXPECT_THAT(native.take(), ElementsAre(launch));
    EXPECT_FALSE(bridge.IsHadExitBox());
}

TEST(LaunchInitData, RefusesAMemberThatDoesNotFitItsKind) {
    for (const char* reply : {R"({"isHadExitBox": 1})", R"({"isHadExitBox": [true]})"})
        EXPECT_THAT(errorOf([&] { LaunchInitData::parse(reply); }), HasSubstr("which is no boolean")) << reply;

    // The numbers are only carried: a bad one is logged, read as 0, and the flag still counts.
    for (const char* number : {"3e+38", "1.5", "2147483648", R"("1")", "true"}) {
        const LogCapture log;
        const std::string reply = fmt::format(R"({{"enSDKOperateType": {}, "isHadExitBox": true}})", number);
        const LaunchInitData data = LaunchInitData::parse(reply);
        EXPECT_EQ(data.enSDKOperateType, 0) << number;
        EXPECT_TRUE(data.isHadExitBox) << number;
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("which is no whole number of 32 bits"))) << number;
    }

    const LaunchInitData data = LaunchInitData::parse(R"({"enSDKOperateType": 1.0, "enSDKOperateResult": -2147483648,
                                                          "isHadExitBox": true})");
    EXPECT_EQ(data.enSDKOperateType, 1);
    EXPECT_EQ(data.enSDKOperateResult, std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(data.isHadExitBox);
}

TEST_F(PlatformBridge, NativeMessagesReachTheScriptsOrTheLog) {
    lua.doString(R"(
        LuaSDKManager = {ReceiveMsgFromSDK = function(text) got = text end}
        Game = {OnReceiveLocalNotifications = function(id, launching) got = type(id) .. id .. tostring(launching) end})");
    deliver("ReceiveMsgFromSDK", "early");
    EXPECT_THAT(log.errors, ElementsAre("m_SDKManager == null "));

    bridge.InitPlatform();
    deliver("ReceiveMsgFromSDK", "token");
    EXPECT_EQ(eval("got"), "token");
    deliver("OnNotificationClicked", "7");
    EXPECT_EQ(eval("got"), "string7false");
    deliver("OnGetRegistrationId", "42");
    EXPECT_THAT(log.lines, Contains("JPush on get registration Id: 42"));
}

TEST_F(PlatformBridge, CallsTheActivityByItsOwnNames) {
    const struct {
        std::string script, call;
        JavaValue answer;
        std::string result;
    } cases[] = {
        {"bridge.OSVersion", "OSVersion()", "14", "14"},
        {"bridge.Adjust_ID", "Adjust_ID()", {}, "nil"},
        {"bridge.IDfa", "IDfa()", "ad", "ad"},
        {"bridge:SendSDKMsgToPlatform('pay')", R"(OnRecvSDKMsgFromVanto("pay"))", {}, "nil"},
        {"bridge:SendEmail('a', nil, 'c')", R"(SendEmail("a", null, "c"))", true, "true"},
        {"bridge:GetDeepLinkUrl()", "getDeeplinkUrl()", "x://y", "x://y"},
        {"bridge:ShowSdkExitBox()", "ShowSdkExitBox()", {}, "nil"},
        {"bridge:DoGameRestart(5)", "DoRestart(5)", {}, "nil"},
        {"bridge:GetDeviceUniqueId()", "GetDeviceUniqueId()", "id", "id"},
        {"bridge:GetDeviceUniqueId()", "GetDeviceUniqueId()", "   ", Device::uniqueIdentifier()},
        {"bridge:copy2Clipboard('t')", R"(copyText2Clipboard("t"))", {}, "nil"},
        {"bridge:GetDeviceBrand()", "getDeviceBrand()", "b", "b"},
        {"bridge:IsNotchScreen()", "isNotchScreen()", true, "true"},
        {"bridge:ShowStatusBar()", "showStatusBar()", {}, "nil"},
        {"bridge:HideStatusBar()", "hideStatusBar()", {}, "nil"},
    };
    skipIntroduction();
    for (const auto& [script, call, answer, result] : cases) {
        native.answers["Activity." + call] = answer;
        EXPECT_EQ(eval(script), result) << script;
        EXPECT_THAT(native.take(), ElementsAre("Activity." + call));
    }
    native.answers.clear();
    EXPECT_THAT(errorOf([&] { eval("bridge:IsNotchScreen()"); }), HasSubstr("isNotchScreen unexpectedly gave null"));
}

TEST_F(PlatformBridge, KnowsAnEmulatorByItsBattery) {
    EXPECT_FALSE(bridge.IsAndroidEmulator());
    EXPECT_THAT(native.take(), Contains("Activity.registerReceiver(null, <IntentFilter>)"));
    native.answers["registerReceiver"] = native.object("Battery");
    for (const auto& [voltage, temperature, emulated] :
         {std::tuple{0, 0, true}, {10000, 0, true}, {10000, 250, false}, {4200, 0, false}}) {
        native.answers[R"(Battery.getIntExtra("voltage", 99999))"] = voltage;
        native.answers[R"(Battery.getIntExtra("temperature", 99999))"] = temperature;
        EXPECT_EQ(bridge.IsAndroidEmulator(), emulated) << voltage << ", " << temperature;
    }
}

TEST_F(PlatformBridge, OpensTheCommunityInItsAppOrElseOnTheWeb) {
    const Restored deepLink(PlatformSettings::CommunityDeepLink, "club://us");
    native.answers["getPackageManager"] = native.object("Packages");
    for (const char* failing : {"", "getLaunchIntentForPackage"}) {
        native.failing = {failing};
        bridge.OfficialCommunityHandler();
        EXPECT_EQ(native.take().back(), "open " + PlatformSettings::CommunityWebPage);
    }

    native.failing.clear();
    native.answers["getLaunchIntentForPackage"] = native.object("Launch");
    native.answers["parse"] = native.object("Link");
    bridge.OfficialCommunityHandler();
    EXPECT_THAT(
        native.take(),
        ElementsAre("Activity.getPackageManager()", R"(Packages.getLaunchIntentForPackage("com.tarvik.community"))",
                    "new android.content.Intent()", R"(Intent.setAction("android.intent.action.VIEW"))",
                    R"(Uri.parse("club://us"))", "Intent.setData(<Link>)", "Activity.startActivity(<Intent>)"));
}

TEST_F(PlatformBridge, WebParametersAreReplacedWholeOrNotAtAll) {
    const struct {
        const char* json;
        const char* a;
        bool fails;
    } steps[] = {
        {R"({"urlparam": "b&a=3=4"})", "3", false},
        {R"({"urlparam": "%22a%22=%22%41%22"})", "%41", false},
        {"  ", "%41", false},
        {R"({"urlparam": "a=1&a=2"})", "%41", true},
        {"{", "%41", true},
        {"{}", "none", false},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(!errorOf([&] { bridge.SetWebParam(step.json); }).empty(), step.fails) << step.json;
        EXPECT_EQ(bridge.GetUrlValue("a").value_or("none"), step.a) << step.json;
    }
    EXPECT_EQ(eval("PlatformBridgeManager.AnalysisUrlParam('x=1&y=2').y"), "2");
}

TEST_F(PlatformBridge, TheWebViewReportsEveryFrameAndLoadsOnce) {
    const auto nextFrame = [&] {
        runFrames();
        return fmt::format("{}", fmt::join(native.take(), "; "));
    };
    auto& panel = RectTransform::of(SceneObject::create("Panel"));
    panel.setOffsetMin({10.7f, -5.2f});
    panel.setOffsetMax({-3.9f, 8.4f});

    bridge.CloseWeb();
    bridge.OpenWeb(&panel, "one", 0, 0, 0, 0);
    EXPECT_EQ(nextFrame(), R"(Activity.updateWebView("one", true, true, 10, -8, 3, -5))");
    EXPECT_EQ(nextFrame(), R"(Activity.updateWebView("one", false, true, 10, -8, 3, -5))");

    bridge.OpenWeb(nullptr, "two", 100, 200, 300, 400);
    native.failing = {"updateWebView"};
    nextFrame();
    native.failing.clear();
    EXPECT_EQ(nextFrame(), R"(Activity.updateWebView("two", true, true, 110, 192, 303, 395))");
    bridge.CloseWeb();
    EXPECT_THAT(nextFrame(), HasSubstr(R"(("about:blank", true, false,)"));

    panel.sceneObject().destroyNow();
    EXPECT_EQ(nextFrame(), "");
    lua.doString("bridge:OpenWeb(bridge.transform, 'three', 1, 2, 3, 4)");
    EXPECT_EQ(nextFrame(), R"(Activity.updateWebView("three", true, true, 1, 2, 3, 4))");
}

TEST_F(PlatformBridge, APageGetsItsArgumentAsDataAndLeavesMessages) {
    auto& view = SceneObject::create("View").addComponent<WebMediator>();
    view.CallJavascript("show", "a b');\\%27\n\u2028é");
    runFrames();
    EXPECT_THAT(native.take(),
                ElementsAre(HasSubstr(R"js("javascript:show('a b\');\\\x2527\x0A\u2028é')", true, false)js")));

    EXPECT_FALSE(view.PollMessage());
    native.answers["pollWebViewMessage"] = "a/b?x=1&y=%E4%BD%A0+z%2B&bare&x=2=3?z=4";
    const auto message = view.PollMessage().value();
    EXPECT_EQ(message.path, "a/b");
    EXPECT_THAT(message.args, ElementsAre(Pair("x", "2"), Pair("y", "你 z+")));
    EXPECT_EQ(WebMediatorMessage("close").path, "close");
    EXPECT_THAT(WebMediatorMessage("?k=v").args, ElementsAre(Pair("k", "v")));
}

TEST_F(PlatformBridge, CrashReportsDescribeTheDeviceAsItIsThen) {
    skipIntroduction();
    const BuglyManager reporter;
    reporter.SetVersionCode("12");
    reporter.SetAppChannel("store", "unused");
    EXPECT_THAT(native.take(), ElementsAre(R"(Activity.SetVersionCode("12"))", R"(Activity.SetAppChannel("store"))"));
    Screen::setSize(1920, 1080);
    EXPECT_THAT(native.crashAgent.extras(), Contains(Pair("ScreenSolution", "1920x1080")));
}

TEST_F(PlatformBridge, TheExpansionFileIsNamedByThePackage) {
    native.answers.insert({{"getObbDir", native.object("Folder")},
                           {"getAbsolutePath", "/obb"},
                           {"getPackageManager", native.object("Packages")},
                           {R"(Packages.getPackageInfo("com.tarvik.pemarin", 0))", native.object("Info")},
                           {"versionCode", 12}});
    EXPECT_EQ(Util::AppObbFilePath(), "file:///obb/main.12.com.tarvik.pemarin.obb");
}

TEST_F(PlatformBridge, TheDesktopAnswersEverythingAndLogsNoSecret) {
    NativeLayer::install(nullptr);
    const Restored gameKey(PlatformSettings::GameKey, "secret");
    bridge.InitPlatform();
    bridge.ReceiveLaunchInitMsgFromSDK(R"({"isHadExitBox": true})");
    runFrames();
    EXPECT_FALSE(bridge.IsHadExitBox()) << "the stand-in's own reply has not arrived";

    lua.doString(R"(
        LuaSDKManager = {ReceiveMsgFromSDK = function() end}
        assert(#bridge.OSVersion > 0 and #bridge:GetDeviceUniqueId() > 0 and bridge.jo == bridge:GetAndroidJavaObject())
        assert(not (bridge:IsAndroidEmulator() or bridge:IsNotchScreen() or bridge:SendEmail("a", "b", "c")))
        assert(bridge.m_SDKManager and not bridge.m_PushManager and not pcall(function() return Tarvik.Util.AppObbFilePath end))
        bridge:SendSDKMsgToPlatform("secret") bridge:copy2Clipboard("secret") bridge:OfficialCommunityHandler()
        bridge:OpenWeb(bridge.transform, "page", 0, 0, 0, 0)
        PushManager():NotifyLocalMessageDaily("a", "b", 8, 30, "1"))");
    deliver("ReceiveMsgFromSDK", "secret");
    runFrames(5);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_THAT(log.lines, Contains(HasSubstr("updateWebView")).Times(1));
    EXPECT_THAT(log.lines, Contains(HasSubstr("secret")).Times(0));
}

}  // namespace
