#include "services/platform/push_manager.h"

#include "framework/scripting/lua_calls.h"
#include "services/platform/android_push.h"

namespace Tarvik {

PushManager::PushManager() : PushManager(std::make_unique<AndroidPush>()) {}

PushManager::PushManager(std::unique_ptr<IPlatformPush> pusher) : pusher_(std::move(pusher)) {
    pusher_->Register();
}

void PushManager::NotifyLocalMessage(const JavaText& title, const JavaText& message, LocalTime notifyTime,
                                     const JavaText& notifyId) {
    if (IsNotificationEnabled()) pusher_->NotifyLocalMessage(title, message, notifyTime, notifyId);
}

void PushManager::NotifyLocalMessageDaily(const JavaText& title, const JavaText& message, std::int32_t hour,
                                          std::int32_t minute, const JavaText& notifyId) {
    if (IsNotificationEnabled()) pusher_->NotifyLocalMessageDaily(title, message, hour, minute, notifyId);
}

void PushManager::NotifyLocalMessageWeekly(const JavaText& title, const JavaText& message, std::int32_t week,
                                           std::int32_t hour, std::int32_t minute, const JavaText& notifyId) {
    if (IsNotificationEnabled()) pusher_->NotifyLocalMessageWeekly(title, message, week, hour, minute, notifyId);
}

void PushManager::CancelLocalNotification(const JavaText& notifyId) {
    if (IsNotificationEnabled()) pusher_->CancelLocalNotification(notifyId);
}

void PushManager::ReadLocalNotification(const JavaText& notifyId) {
    if (IsNotificationEnabled()) pusher_->ReadLocalNotification(notifyId);
}

void PushManager::UpdateLocalNotifications() {
    if (IsNotificationEnabled()) pusher_->UpdateLocalNotifications();
}

void PushManager::DetectReceivedLocalNotifications(bool bGameLaunching) {
    if (IsNotificationEnabled() && GetReceivedLocalNotificationLength() > 0)
        OnReceiveLocalNotification(pusher_->GetReceivedLocalNotificationIds(), bGameLaunching);
}

void PushManager::OnReceiveLocalNotification(const JavaText& notifyIds, bool bGameLaunching) {
    Util::CallMethod("Game", "OnReceiveLocalNotifications", notifyIds, bGameLaunching);
}

}  // namespace Tarvik
