#include "services/platform/platform_bridge_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/window.h"
#include "engine/scene/application.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "framework/util/log.h"
#include "framework/util/startup.h"
#include "services/platform/bugly_manager.h"
#include "services/platform/platform_settings.h"
#include "services/platform/push_manager.h"
#include "services/platform/sdk_manager.h"
#include "services/platform/web_mediator.h"

namespace Tarvik {
namespace {

constexpr std::int32_t kNoBatteryReading = 99999;
constexpr std::int32_t kEmulatorVoltage = 10000;  // millivolts
constexpr char kScreenshotFile[] = "tovamark.png";

/// The native messages that are only logged, each behind its own words.
constexpr std::pair<std::string_view, std::string_view> kLoggedMessages[] = {
    {"ReceiveMsgFromPlatform", "msg   "},
    {"ReceiveException", "ReceiveExceptionFromSDK  ReceiveExceptionFromSDK  "},
    {"OnReceiveNotification", "recv---notification---"},
    {"OnOpenNotification", "recv---openNotification---"},
    {"OnJPushTagOperateResult", "JPush tag operate result: "},
    {"OnJPushAliasOperateResult", "JPush alias operate result: "},
    {"OnGetRegistrationId", "JPush on get registration Id: "},
};

std::string nameOf(SdkKind kind) {
    for (const auto& [name, value] : enumNames(kind))
        if (value == kind) return std::string(name);
    throw Error("there is no SDK kind {}", static_cast<std::int32_t>(kind));
}

bool isInstalled(JavaObject& packageManager, const std::string& package) {
    try {
        return packageManager.call<std::optional<JavaRef>>("getLaunchIntentForPackage", package).has_value();
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

void PlatformBridgeManager::Describe(Fields<PlatformBridgeManager>& fields) {
    fields.message("ReceiveLaunchInitMsgFromSDK", &PlatformBridgeManager::ReceiveLaunchInitMsgFromSDK)
        .message("ReceiveMsgFromSDK", &PlatformBridgeManager::ReceiveMsgFromSDK)
        .message("OnNotificationClicked", &PlatformBridgeManager::OnNotificationClicked)
        .message("ScreenCapture", &PlatformBridgeManager::ScreenCapture);
    for (const auto& [name, words] : kLoggedMessages)
        fields.message(name, [lead = words](PlatformBridgeManager&, const std::string& text) {
            Util::Log(std::string(lead) + text);
        });
}

void PlatformBridgeManager::InitPlatform() {
    m_SDKManager = std::make_shared<SDKManager>();
}

JavaRef PlatformBridgeManager::GetAndroidJavaObject() {
    if (jo) return jo;
    jo = NativeLayer::current().currentActivity();
    jo->call("InitPlatformBridge", sceneObject().name(), nameOf(Startup::SDKType), BuglyManager::BuglyAppID);
    return jo;
}

std::int32_t PlatformBridgeManager::m_SDKType() const {
    return static_cast<std::int32_t>(Startup::SDKType);
}

void PlatformBridgeManager::SendSDKMsgToPlatform(const JavaText& msg) {
    Util::Log("PlatformBridgeManagersendtosdk");
    activity().call("OnRecvSDKMsgFromVanto", msg);
}

bool PlatformBridgeManager::IsHadExitBox() const {
    return m_SDKManager && m_SDKManager->IsHadExitBox();
}

std::int32_t PlatformBridgeManager::ScreenWidth() const {
    return Screen::width();
}
std::int32_t PlatformBridgeManager::ScreenHeight() const {
    return Screen::height();
}

std::string PlatformBridgeManager::GetDeviceUniqueId() {
    const std::string id = activity().call<JavaText>("GetDeviceUniqueId").value_or("");
    return isBlank(id) ? Device::uniqueIdentifier() : id;
}

bool PlatformBridgeManager::IsAndroidEmulator() {
    const JavaRef filter =
        NativeLayer::current().construct("android.content.IntentFilter", {"android.intent.action.BATTERY_CHANGED"});
    const auto battery = activity().call<std::optional<JavaRef>>("registerReceiver", JavaValue(), filter);
    if (!battery) return false;

    const auto voltage = (*battery)->call<std::int32_t>("getIntExtra", "voltage", kNoBatteryReading);
    const auto temperature = (*battery)->call<std::int32_t>("getIntExtra", "temperature", kNoBatteryReading);
    return (voltage == 0 || voltage == kEmulatorVoltage) && temperature == 0;
}

void PlatformBridgeManager::OfficialCommunityHandler() {
    NativeLayer& native = NativeLayer::current();
    const auto packageManager = activity().call<JavaRef>("getPackageManager");
    if (!isInstalled(*packageManager, PlatformSettings::CommunityPackage))
        return native.openUrl(PlatformSettings::CommunityWebPage);

    const JavaRef intent = native.construct("android.content.Intent", {});
    intent->call("setAction", "android.intent.action.VIEW");
    const JavaRef uriClass = native.openClass("android.net.Uri");
    intent->call("setData", uriClass->call<JavaRef>("parse", PlatformSettings::CommunityDeepLink));
    activity().call("startActivity", intent);
}

void PlatformBridgeManager::OpenWeb(Transform* trans, const JavaText& url, std::int32_t left, std::int32_t up,
                                    std::int32_t right, std::int32_t down) {
    if (!wv) {
        if (!trans) throw Error("the web view needs a transform to live on");
        wv = trans->sceneObject().addComponent<WebMediator>();
    }
    wv->SetMargin(left, up, right, down);
    wv->Show(url.value_or(""));
}

void PlatformBridgeManager::CloseWeb() {
    if (wv) wv->Hide();
}

void PlatformBridgeManager::SetWebParam(const JavaText& json) {
    if (!json || isBlank(*json)) return Util::Log("SetWebParam Json Is Null");
    Util::Log("SetWebParam Json [ " + *json + " ]");

    const auto parsed = nlohmann::json::parse(*json, nullptr, false);
    if (parsed.is_discarded()) throw Error("the web parameters are no JSON");
    const auto member = parsed.find("urlparam");
    const std::string text = member != parsed.end() && member->is_string() ? member->get<std::string>() : "";
    urlParam = AnalysisUrlParam(text).value_or(UrlParams());
}

JavaText PlatformBridgeManager::GetUrlValue(std::string_view key) const {
    const auto found = urlParam.find(key);
    return found != urlParam.end() ? JavaText(found->second) : std::nullopt;
}

std::optional<PlatformBridgeManager::UrlParams> PlatformBridgeManager::AnalysisUrlParam(const JavaText& text) {
    if (!text || isBlank(*text)) return std::nullopt;

    UrlParams table;
    const std::string unquoted = replaced(*text, "%22", "");
    for (const std::string_view piece : split(unquoted, '&')) {
        const auto parts = split(piece, '=');
        if (parts.size() < 2) continue;
        Util::Log(fmt::format("Key [ {} ] Value [ {} ]", parts[0], parts[1]));
        if (!table.emplace(parts[0], parts[1]).second)
            throw Error("the web parameter \"{}\" comes twice", excerpt(parts[0]));
    }
    return table;
}

void PlatformBridgeManager::ReceiveLaunchInitMsgFromSDK(const std::string& msg) {
    if (m_SDKManager) m_SDKManager->OnReceiveLaunchInit(msg);
}

void PlatformBridgeManager::ReceiveMsgFromSDK(const std::string& msg) {
    // A copy, since the scripts may answer with `InitPlatform`.
    if (const auto sdk = m_SDKManager)
        sdk->ReceiveMsg(msg);
    else
        Util::LogError("m_SDKManager == null ");
}

void PlatformBridgeManager::OnNotificationClicked(const std::string& notifyId) {
    PushManager::OnReceiveLocalNotification(notifyId, false);
}

void PlatformBridgeManager::ScreenCapture(const std::string& /*ignored*/) {
    Util::Log("SDK调用 截屏!!!!!");
    Window::saveScreenshot(Application::host().persistentDataPath + "/" + kScreenshotFile);
}

}  // namespace Tarvik
