/*
 * Passes the scripts' reminder calls on to one platform object, and tells the scripts which
 * reminders have arrived. The constructor registers that object, so it is ready before any other
 * call. Each forwarding method here first asks the platform whether notifications are enabled, and
 * drops the call without a log line or an error if they are not.
 */
#include "services/platform/push_manager.h"

#include "framework/scripting/lua_calls.h"
#include "services/platform/android_push.h"

namespace Tarvik {

PushManager::PushManager() : PushManager(std::make_unique<AndroidPush>()) {}

// `platform` must not be null, since it is used at once. The default constructor comes through
// here too, so registration happens once per manager.
PushManager::PushManager(std::unique_ptr<IPlatformPush> platform) : pusher(std::move(platform)) {
    pusher->Register();
}

void PushManager::NotifyLocalMessage(const JavaText& title, const JavaText& message, LocalTime notifyTime,
                                     const JavaText& notifyId) {
    if (IsNotificationEnabled()) pusher->NotifyLocalMessage(title, message, notifyTime, notifyId);
}

void PushManager::NotifyLocalMessageDaily(const JavaText& title, const JavaText& message, std::int32_t hour,
                                          std::int32_t minute, const JavaText& notifyId) {
    if (IsNotificationEnabled()) pusher->NotifyLocalMessageDaily(title, message, hour, minute, notifyId);
}

void PushManager::NotifyLocalMessageWeekly(const JavaText& title, const JavaText& message, std::int32_t week,
                                           std::int32_t hour, std::int32_t minute, const JavaText& notifyId) {
    if (IsNotificationEnabled()) pusher->NotifyLocalMessageWeekly(title, message, week, hour, minute, notifyId);
}

void PushManager::CancelLocalNotification(const JavaText& notifyId) {
    if (IsNotificationEnabled()) pusher->CancelLocalNotification(notifyId);
}

void PushManager::ReadLocalNotification(const JavaText& notifyId) {
    if (IsNotificationEnabled()) pusher->ReadLocalNotification(notifyId);
}

void PushManager::UpdateLocalNotifications() {
    if (IsNotificationEnabled()) pusher->UpdateLocalNotifications();
}

// The ids are fetched only when the count is above 0, so the scripts are not called for an empty
// list.
void PushManager::DetectReceivedLocalNotifications(bool bGameLaunching) {
    if (IsNotificationEnabled() && GetReceivedLocalNotificationLength() > 0)
        OnReceiveLocalNotification(pusher->GetReceivedLocalNotificationIds(), bGameLaunching);
}

void PushManager::OnReceiveLocalNotification(const JavaText& notifyIds, bool bGameLaunching) {
    Util::CallMethod("Game", "OnReceiveLocalNotifications", notifyIds, bGameLaunching);
}

}  // namespace Tarvik
