#pragma once

#include <functional>
#include <utility>

#include "services/platform/platform_push.h"

namespace Tarvik {

/// Local notifications through the push SDK, which keeps them on the phone.
class AndroidPush final : public IPlatformPush {
public:
    explicit AndroidPush(std::function<LocalTime()> now = localNow) : now_(std::move(now)) {}

    void Register() override;
    void Unregister() override;
    bool IsNotificationEnabled() override;
    void GotoAppSystemSetting() override;
    void NotifyLocalMessage(const JavaText& title, const JavaText& message, LocalTime notifyTime,
                            const JavaText& notifyId) override;
    void NotifyLocalMessageDaily(const JavaText& title, const JavaText& message, std::int32_t hour, std::int32_t minute,
                                 const JavaText& notifyId) override;
    void NotifyLocalMessageWeekly(const JavaText& title, const JavaText& message, std::int32_t week, std::int32_t hour,
                                  std::int32_t minute, const JavaText& notifyId) override;
    void CancelLocalNotification(const JavaText& notifyId) override;
    JavaText GetReceivedLocalNotificationIds() override { return ""; }
    void ClearLocalNotifications() override;
    void CancelAllLocalNotifications() override { ClearLocalNotifications(); }

private:
    /// Warns when it is not.
    bool isRegistered() const;
    JavaObject& helper() const;
    void schedule(const JavaText& title, const JavaText& message, LocalTime notifyTime, const JavaText& notifyId,
                  const JavaText& repeatMode) const;

    std::function<LocalTime()> now_;
    JavaRef xgPushManger;
    JavaRef currentActivity;
    JavaRef applicationContext;
    JavaRef pushReceiverUtil;
};

}  // namespace Tarvik
