#include "services/platform/android_push.h"

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "framework/util/log.h"

namespace Tarvik {
namespace {

constexpr std::string_view kPushClass = "com.tencent.android.tpush.XGPushManager";
constexpr std::string_view kMessageClass = "com.tencent.android.tpush.XGLocalMessage";
constexpr std::string_view kHelperClass = "com.halvi.verandel.receiver.PushMessageUtil";

std::int32_t numberOf(const JavaText& notifyId) {
    if (!notifyId) return 0;
    if (const auto number = parseNumber<std::int32_t>(*notifyId)) return *number;
    throw Error("the notification id \"{}\" is no 32-bit integer", excerpt(*notifyId));
}

JavaRef customContent(LocalTime notifyTime, const JavaText& notifyId, const JavaText& repeatMode) {
    JavaRef content = NativeLayer::current().construct("java.util.HashMap", {});
    content->call("put", "notifyId", notifyId);
    content->call("put", "notifyTime", formatTime(notifyTime, "%Y-%m-%d %H:%M:%S"));
    if (repeatMode) content->call("put", "repeatMode", repeatMode);
    return content;
}

}  // namespace

void AndroidPush::Register() {
    NativeLayer& native = NativeLayer::current();
    currentActivity = native.currentActivity();
    applicationContext = currentActivity->call<JavaRef>("getApplicationContext");
    xgPushManger = native.openClass(kPushClass);
    xgPushManger->call("registerPush", applicationContext);
    pushReceiverUtil = native.openClass(kHelperClass);
    pushReceiverUtil->call("SetContext", applicationContext);
}

void AndroidPush::Unregister() {
    if (isRegistered()) xgPushManger->call("unregisterPush", applicationContext);
}

bool AndroidPush::IsNotificationEnabled() {
    return helper().call<bool>("IsNotificationEnabled");
}

void AndroidPush::GotoAppSystemSetting() {
    helper().call("GotoSetting");
}

void AndroidPush::NotifyLocalMessage(const JavaText& title, const JavaText& message, LocalTime notifyTime,
                                     const JavaText& notifyId) {
    schedule(title, message, notifyTime, notifyId, std::nullopt);
}

void AndroidPush::NotifyLocalMessageDaily(const JavaText& title, const JavaText& message, std::int32_t hour,
                                          std::int32_t minute, const JavaText& notifyId) {
    schedule(title, message, nextDaily(now_(), hour, minute), notifyId, "daily");
}

void AndroidPush::NotifyLocalMessageWeekly(const JavaText& title, const JavaText& message, std::int32_t week,
                                           std::int32_t hour, std::int32_t minute, const JavaText& notifyId) {
    schedule(title, message, nextWeekly(now_(), week, hour, minute), notifyId, "weekly");
}

void AndroidPush::schedule(const JavaText& title, const JavaText& message, LocalTime notifyTime,
                           const JavaText& notifyId, const JavaText& repeatMode) const {
    if (!isRegistered()) return;
    const JavaRef local = NativeLayer::current().construct(kMessageClass, {});
    local->call("setType", 1);
    local->call("setTitle", title);
    local->call("setContent", message);
    local->call("setDate", formatTime(notifyTime, "%Y%m%d"));
    local->call("setHour", formatTime(notifyTime, "%-H"));
    local->call("setMin", formatTime(notifyTime, "%-M"));
    local->call("setBuilderId", std::int64_t{0});
    local->call("setAction_type", 1);
    local->call("setStyle_id", 1);
    local->call("setNotificationId", numberOf(notifyId));
    local->call("setCustomContent", customContent(notifyTime, notifyId, repeatMode));
    xgPushManger->call("addLocalNotification", applicationContext, local);
}

void AndroidPush::CancelLocalNotification(const JavaText& notifyId) {
    if (isRegistered()) xgPushManger->call("cancelNotifaction", applicationContext, numberOf(notifyId));
}

void AndroidPush::ClearLocalNotifications() {
    if (isRegistered()) xgPushManger->call("clearLocalNotifications", applicationContext);
}

bool AndroidPush::isRegistered() const {
    if (!xgPushManger) Util::LogWarning("尚未注册推送");
    return xgPushManger != nullptr;
}

JavaObject& AndroidPush::helper() const {
    if (!pushReceiverUtil) throw Error("the push service is not registered");
    return *pushReceiverUtil;
}

}  // namespace Tarvik
