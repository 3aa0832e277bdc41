// What the device holds and hands up: the stored preferences, the package's settings and the native layer's texts.
#include <algorithm>

#include <utf8.h>

#include "app/deployment.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/device/preferences_file.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "framework/util/lua_helper.h"
#include "seeds.h"
#include "services/platform/platform_bridge_manager.h"
#include "services/platform/web_mediator.h"
#include "support/frames.h"
#include "support/native_recorder.h"
#include "support/paths.h"
#include "support/running_scripts.h"
#include "support/temp_folder.h"
#include "target.h"

namespace Fuzz {
namespace {

using namespace Testing;

Inputs preferenceSeeds() {
    Inputs seeds = testLiteralsWith("[[");
    seeds.push_back("[\n[\"isDebug\",\"True\"],\n[\"StartProgress\",30],\n[\"bytes\",[255,0,206]]\n]\n");
    return seeds;
}

bool isUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

/// What is read must be written so that it reads the same, and entirely; what is said of the rest is UTF-8.
void readPreferences(std::string_view text) {
    const PreferencesFile::Contents contents = PreferencesFile::read(std::string(text));
    require(std::ranges::all_of(contents.refused, isUtf8) && isUtf8(contents.fault.value_or("")));
    const PreferencesFile::Contents again = PreferencesFile::read(PreferencesFile::write(contents.values));
    require(again.values == contents.values && again.refused.empty() && !again.fault);
}

/// One seed for each setting, with a value of each kind, since a file is refused at its first bad member.
Inputs settingSeeds() {
    Inputs seeds = {Files::read(sourcePath("sample/settings.json"))};
    const std::string source = Files::read(sourcePath("src/app/deployment.cpp"));
    constexpr std::string_view kAdding = ".add(\"";
    for (std::size_t at = source.find(kAdding); at != source.npos; at = source.find(kAdding, at)) {
        at += kAdding.size();
        const std::string name = source.substr(at, source.find('"', at) - at);
        for (const char* value : {"true", "7", "0.5", "\"127.0.0.1\"", "[\"a\", \"b\"]"})
            seeds.push_back(fmt::format("{{\"{}\": {}}}", name, value));
    }
    return seeds;
}

void loadSettings(std::string_view text) {
    static const TempFolder folder;
    const std::string path = folder.path() + "/settings.json";
    Files::write(path, text);
    Deployment deployment;
    try {
        deploymentSettings(deployment).load(path);
    } catch (const Error& error) {
        require(isUtf8(error.what()));
        throw;
    }
    Screen::setSize(deployment.screenWidth, deployment.screenHeight);
}

/// The methods by which the native side answers, each of which takes any text.
constexpr const char* kNativeMethods[] = {
    "ReceiveLaunchInitMsgFromSDK", "ReceiveMsgFromSDK",    "ReceiveMsgFromPlatform",  "ReceiveException",
    "OnReceiveNotification",       "OnOpenNotification",   "OnJPushTagOperateResult", "OnJPushAliasOperateResult",
    "OnGetRegistrationId",         "OnNotificationClicked"};

PlatformBridgeManager& bridge() {
    static PlatformBridgeManager& component = [&]() -> PlatformBridgeManager& {
        NativeRecorder::installed();
        auto& made = SceneObject::create("Controller").addComponent<PlatformBridgeManager>();
        Managers::current().m_PlatformBridgeManager = made;
        made.InitPlatform();
        return made;
    }();
    return component;
}

Inputs nativeSeeds() {
    runningScripts().doString(
        "LuaSDKManager = {ReceiveMsgFromSDK = function(text) require('cjson.safe').decode(text) end}");
    bridge();
    Inputs seeds = testLiteralsWith("isHadExitBox");
    for (Inputs more : {testLiteralsWith("urlparam"), testLiteralsWith("enSDKOperateType")})
        seeds.insert(seeds.end(), more.begin(), more.end());
    seeds.insert(seeds.end(),
                 {R"({"enSDKOperateType": 1, "enSDKOperateResult": 0, "isHadExitBox": true})",
                  R"({"urlparam": "%22team%22=%22red%22&a=1&b&c=3=4"})", "a/b?x=1&y=%E4%BD%A0+z&x=2", "?k=v", "7"});
    return seeds;
}

/// The text goes to every method that the native side calls, and to the readers of the web view's texts.
void handUp(std::string_view text) {
    PlatformBridgeManager& platform = bridge();
    for (const char* method : kNativeMethods) NativeLayer::sendMessage("Controller", method, std::string(text));
    runFrames();

    tolerate([&] { platform.SetWebParam(std::string(text)); });
    for (const char* key : {"team", "a", ""}) platform.GetUrlValue(key);
    tolerate([&] { PlatformBridgeManager::AnalysisUrlParam(std::string(text)); });
    const WebMediatorMessage message(text);
    require(!containsText(message.path, "?"));
}

}  // namespace

std::vector<Target> deviceTargets() {
    return {{"preferences", preferenceSeeds, readPreferences},
            {"settings", settingSeeds, loadSettings},
            {"native", nativeSeeds, handUp}};
}

}  // namespace Fuzz
