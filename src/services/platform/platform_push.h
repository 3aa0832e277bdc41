/// Local notifications, as each platform offers them.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/device/native_layer.h"
#include "framework/prelude.h"
#include "services/platform/local_time.h"

namespace Tarvik {

/// An id is the text of a 32-bit integer. The defaults are those of a platform that keeps no list of its notifications
/// and shows no badge.
class IPlatformPush {
public:
    virtual ~IPlatformPush() = default;

    virtual void Register() = 0;
    virtual void Unregister() = 0;
    virtual bool IsNotificationEnabled() = 0;
    virtual void GotoAppSystemSetting() = 0;
    virtual void NotifyLocalMessage(const JavaText& title, const JavaText& message, LocalTime notifyTime,
                                    const JavaText& notifyId) = 0;
    virtual void NotifyLocalMessageDaily(const JavaText& title, const JavaText& message, std::int32_t hour,
                                         std::int32_t minute, const JavaText& notifyId) = 0;
    virtual void NotifyLocalMessageWeekly(const JavaText& title, const JavaText& message, std::int32_t week,
                                          std::int32_t hour, std::int32_t minute, const JavaText& notifyId) = 0;
    virtual void CancelLocalNotification(const JavaText& notifyId) = 0;
    virtual bool IsLocalNotificationScheduled(const JavaText& /*notifyId*/) { return false; }
    virtual void ReadLocalNotification(const JavaText& /*notifyId*/) {}
    virtual std::int32_t GetScheduledLocalNotificationLength() { return 0; }
    virtual std::int32_t GetReceivedLocalNotificationLength() { return 0; }
    virtual std::int32_t GetApplicationIconBadgeNumber() { return 0; }
    virtual void UpdateLocalNotifications() {}
    virtual JavaText GetReceivedLocalNotificationIds() = 0;
    virtual void ClearLocalNotifications() = 0;
    virtual void CancelAllLocalNotifications() = 0;
    virtual void SetApplicationIconBadgeNumber(std::int32_t number);
};

/// Only logs; for a machine that shows no notifications.
class EditorPush final : public IPlatformPush {
public:
    void Register() override;
    void Unregister() override;
    bool IsNotificationEnabled() override { return true; }
    void GotoAppSystemSetting() override {}
    void NotifyLocalMessage(const JavaText& title, const JavaText& message, LocalTime notifyTime,
                            const JavaText& notifyId) override;
    void NotifyLocalMessageDaily(const JavaText& title, const JavaText& message, std::int32_t hour, std::int32_t minute,
                                 const JavaText& notifyId) override;
    void NotifyLocalMessageWeekly(const JavaText& title, const JavaText& message, std::int32_t week, std::int32_t hour,
                                  std::int32_t minute, const JavaText& notifyId) override;
    void CancelLocalNotification(const JavaText&) override {}
    JavaText GetReceivedLocalNotificationIds() override { return std::nullopt; }
    void ClearLocalNotifications() override;
    void CancelAllLocalNotifications() override {}
};

/// The entry points of a platform that this game is not built for.
namespace IOSNotification {

inline void NotificationMessage(std::string_view /*message*/, std::int32_t /*hour*/, bool /*isRepeatDay*/) {}
inline void NotificationMessage(std::string_view /*message*/, LocalTime /*newDate*/, bool /*isRepeatDay*/) {}
inline void CleanNotification() {}

}  // namespace IOSNotification
}  // namespace Tarvik
