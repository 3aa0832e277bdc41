#include "services/platform/bindings.h"

#include "engine/lua/binder.h"
#include "engine/scene/transform.h"
#include "services/platform/bugly_manager.h"
#include "services/platform/platform_bridge_manager.h"
#include "services/platform/push_manager.h"
#include "services/platform/sdk_manager.h"

namespace Tarvik {
namespace {

void bindBridge(LuaState& lua) {
    using Bridge = PlatformBridgeManager;
    lua.bindClass<JavaObject>("Engine.JavaObject");
    lua.bindClass<SDKManager>("SDKManager").method("IsHadExitBox", &SDKManager::IsHadExitBox);
    lua.bindClass<Bridge, Manager>("PlatformBridgeManager")
        .readOnlyField("m_SDKManager", &Bridge::m_SDKManager)
        .readOnlyField("m_BuglyManager", &Bridge::m_BuglyManager)
        .readOnlyField("m_PushManager", &Bridge::m_PushManager)
        .readOnlyField("jo", &Bridge::jo)
        .property("ScreenWidth", &Bridge::ScreenWidth)
        .property("ScreenHeight", &Bridge::ScreenHeight)
        .property("OSVersion", &Bridge::OSVersion)
        .property("Adjust_ID", &Bridge::Adjust_ID)
        .property("IDfa", &Bridge::IDfa)
        .property("m_SDKType", &Bridge::m_SDKType)
        .method("InitPlatform", &Bridge::InitPlatform)
        .method("GetAndroidJavaObject", &Bridge::GetAndroidJavaObject)
        .method("IsAndroidEmulator", &Bridge::IsAndroidEmulator)
        .method("SendSDKMsgToPlatform", &Bridge::SendSDKMsgToPlatform)
        .method("SendEmail", &Bridge::SendEmail)
        .method("GetDeepLinkUrl", &Bridge::GetDeepLinkUrl)
        .method("ShowSdkExitBox", &Bridge::ShowSdkExitBox)
        .method("DoGameRestart", &Bridge::DoGameRestart)
        .method("SendGameLogin", &Bridge::SendGameLogin)
        .method("IsHadExitBox", &Bridge::IsHadExitBox)
        .method("GetDeviceUniqueId", &Bridge::GetDeviceUniqueId)
        .method("OnGetPlatformParam", &Bridge::OnGetPlatformParam)
        .method("copy2Clipboard", &Bridge::copy2Clipboard)
        .method("GetDeviceBrand", &Bridge::GetDeviceBrand)
        .method("IsNotchScreen", &Bridge::IsNotchScreen)
        .method("ShowStatusBar", &Bridge::ShowStatusBar)
        .method("HideStatusBar", &Bridge::HideStatusBar)
        .method("OpenWeb", &Bridge::OpenWeb)
        .method("CloseWeb", &Bridge::CloseWeb)
        .method("SetWebParam", &Bridge::SetWebParam)
        .method("GetUrlValue", &Bridge::GetUrlValue)
        .method("OfficialCommunityHandler", &Bridge::OfficialCommunityHandler)
        .function("AnalysisUrlParam", &Bridge::AnalysisUrlParam);
}

/// The time is a table like that of `os.date("*t")`.
void notifyAt(PushManager& self, const JavaText& title, const JavaText& body, const LuaTable& time,
              const JavaText& notifyId) {
    const auto date = [&](const char* key) { return time.get<std::int32_t>(key); };
    const auto clock = [&](const char* key) { return time.get<std::optional<std::int32_t>>(key).value_or(0); };
    self.NotifyLocalMessage(
        title, body, localTime(date("year"), date("month"), date("day"), clock("hour"), clock("min"), clock("sec")),
        notifyId);
}

void bindPush(LuaState& lua) {
    lua.bindClass<PushManager>("PushManager")
        .constructor<>()
        .method("IsNotificationEnabled", &PushManager::IsNotificationEnabled)
        .method("GotoAppSystemSetting", &PushManager::GotoAppSystemSetting)
        .method("ClearLocalNotifications", &PushManager::ClearLocalNotifications)
        .method("IsLocalNotificationScheduled", &PushManager::IsLocalNotificationScheduled)
        .method("GetScheduledLocalNotificationLength", &PushManager::GetScheduledLocalNotificationLength)
        .method("GetReceivedLocalNotificationLength", &PushManager::GetReceivedLocalNotificationLength)
        .method("GetApplicationIconBadgeNumber", &PushManager::GetApplicationIconBadgeNumber)
        .method("NotifyLocalMessage", &notifyAt)
        .method("NotifyLocalMessageDaily", &PushManager::NotifyLocalMessageDaily)
        .method("NotifyLocalMessageWeekly", &PushManager::NotifyLocalMessageWeekly)
        .method("CancelLocalNotification", &PushManager::CancelLocalNotification)
        .method("ReadLocalNotification", &PushManager::ReadLocalNotification)
        .method("UpdateLocalNotifications", &PushManager::UpdateLocalNotifications)
        .method("DetectReceivedLocalNotifications", &PushManager::DetectReceivedLocalNotifications)
        .method("OnReceiveLocalNotification", [](PushManager&, const JavaText& notifyIds, bool bGameLaunching) {
            PushManager::OnReceiveLocalNotification(notifyIds, bGameLaunching);
        });
}

}  // namespace

void bindPlatform(LuaState& lua) {
    bindBridge(lua);
    bindPush(lua);
}

}  // namespace Tarvik
