/*
 * A thin layer over a platform's notifications, which owns the platform object and keeps no other
 * state. The inline methods ask or tell the platform directly, whatever the player's switch says;
 * the ones defined out of line check the switch first.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "services/platform/platform_push.h"

namespace Tarvik {

/// The scripts' reminders, which the phone shows while the game is not running.
class PushManager {
public:
    /// Both register with the push service.
    PushManager();
    // Takes ownership of a platform, which must not be null; this lets a caller choose one other
    // than the default.
    explicit PushManager(std::unique_ptr<IPlatformPush> platform);

    // Asked anew each time, so a change of the phone's setting counts from the next call on.
    bool IsNotificationEnabled() { return pusher->IsNotificationEnabled(); }
    void GotoAppSystemSetting() { pusher->GotoAppSystemSetting(); }
    void ClearLocalNotifications() { pusher->ClearLocalNotifications(); }
    // Also false on a platform that keeps no list, so false does not prove that nothing is
    // scheduled.
    bool IsLocalNotificationScheduled(const JavaText& notifyId) {
        return pusher->IsLocalNotificationScheduled(notifyId);
    }
    std::int32_t GetScheduledLocalNotificationLength() { return pusher->GetScheduledLocalNotificationLength(); }
    std::int32_t GetReceivedLocalNotificationLength() { return pusher->GetReceivedLocalNotificationLength(); }
    std::int32_t GetApplicationIconBadgeNumber() { return pusher->GetApplicationIconBadgeNumber(); }

    // These do nothing while the player has switched notifications off.
    void NotifyLocalMessage(const JavaText& title, const JavaText& message, LocalTime notifyTime,
                            const JavaText& notifyId);
    void NotifyLocalMessageDaily(const JavaText& title, const JavaText& message, std::int32_t hour, std::int32_t minute,
                                 const JavaText& notifyId);
    void NotifyLocalMessageWeekly(const JavaText& title, const JavaText& message, std::int32_t week, std::int32_t hour,
                                  std::int32_t minute, const JavaText& notifyId);
    void CancelLocalNotification(const JavaText& notifyId);
    void ReadLocalNotification(const JavaText& notifyId);
    void UpdateLocalNotifications();
    void DetectReceivedLocalNotifications(bool bGameLaunching);

    /// Tells the scripts.
    static void OnReceiveLocalNotification(const JavaText& notifyIds, bool bGameLaunching);

private:
    // Set by the constructors and never replaced, so the methods use it without a null check.
    std::unique_ptr<IPlatformPush> pusher;
};

}  // namespace Tarvik
