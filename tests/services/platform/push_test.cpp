#include <gmock/gmock.h>

#include "services/platform/android_push.h"
#include "services/platform/push_manager.h"
#include "support/log_capture.h"
#include "support/native_recorder.h"
#include "support/running_scripts.h"

namespace {

using namespace Tarvik;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

struct Notifications : testing::Test {
    Notifications() {
        native.answers["getApplicationContext"] = native.object("Context");
        native.answers["IsNotificationEnabled"] = true;
    }
    NativeRecorder& native = NativeRecorder::installed();
};

TEST_F(Notifications, AScriptRegistersSchedulesAndCancels) {
    runningScripts().doString(R"(
        local push = PushManager()
        push:NotifyLocalMessage("Cup", "Kick-off", {year = 2026, month = 12, day = 18, hour = 7, min = 5}, "12")
        push:CancelLocalNotification("12"))");
    EXPECT_EQ(fmt::format("\n{}", fmt::join(native.take(), "\n")), R"(
Activity.getApplicationContext()
XGPushManager.registerPush(<Context>)
PushMessageUtil.SetContext(<Context>)
PushMessageUtil.IsNotificationEnabled()
new com.tencent.android.tpush.XGLocalMessage()
XGLocalMessage.setType(1)
XGLocalMessage.setTitle("Cup")
XGLocalMessage.setContent("Kick-off")
XGLocalMessage.setDate("20261218")
XGLocalMessage.setHour("7")
XGLocalMessage.setMin("5")
XGLocalMessage.setBuilderId(0L)
XGLocalMessage.setAction_type(1)
XGLocalMessage.setStyle_id(1)
XGLocalMessage.setNotificationId(12)
new java.util.HashMap()
HashMap.put("notifyId", "12")
HashMap.put("notifyTime", "2026-12-18 07:05:00")
XGLocalMessage.setCustomContent(<HashMap>)
XGPushManager.addLocalNotification(<Context>, <XGLocalMessage>)
PushMessageUtil.IsNotificationEnabled()
XGPushManager.cancelNotifaction(<Context>, 12))");
}

TEST_F(Notifications, RepeatFromTheNextSuchTime) {
    constexpr int kDaily = -1;
    // For 8:30; 30 December 2026 is a Wednesday, day 3.
    const struct {
        int second, week;
        std::string date;
    } cases[] = {
        {-1, kDaily, "2026-12-30"}, {0, kDaily, "2026-12-30"}, {1, kDaily, "2026-12-31"},
        {0, 3, "2026-12-30"},       {1, 3, "2027-01-06"},      {1, 4, "2026-12-31"},
        {-1, 5, "2027-01-01"},      {1, 0, "2027-01-03"},      {-1, 2, "2027-01-05"},
    };
    LocalTime now;
    PushManager push(std::make_unique<AndroidPush>([&] { return now; }));
    for (const auto& [second, week, date] : cases) {
        now = localTime(2026, 12, 30, 8, 30) + std::chrono::seconds(second);
        if (week == kDaily)
            push.NotifyLocalMessageDaily("", "", 8, 30, "1");
        else
            push.NotifyLocalMessageWeekly("", "", week, 8, 30, "1");
        EXPECT_THAT(
            native.take(),
            IsSupersetOf({fmt::format(R"(HashMap.put("notifyTime", "{} 08:30:00"))", date),
                          fmt::format(R"(HashMap.put("repeatMode", "{}"))", week == kDaily ? "daily" : "weekly")}));
    }
}

TEST_F(Notifications, NothingIsAddedForBadValuesWhenSwitchedOffOrBeforeRegistering) {
    PushManager push;
    EXPECT_THAT(errorOf([&] { push.NotifyLocalMessageDaily("", "", 24, 0, "1"); }), HasSubstr("no time of day"));
    EXPECT_THAT(errorOf([&] { push.NotifyLocalMessageDaily("", "", 0, 0, "2147483648"); }), HasSubstr("no 32-bit"));
    EXPECT_THAT(errorOf([] { localTime(2026, 2, 29, 0, 0); }), HasSubstr("no date"));

    const LogCapture log;
    AndroidPush().NotifyLocalMessageDaily("", "", 0, 0, "1");
    EXPECT_THAT(log.lines, ElementsAre("尚未注册推送"));

    native.answers["IsNotificationEnabled"] = false;
    push.NotifyLocalMessage("", "", localNow(), "1");
    push.NotifyLocalMessageDaily("", "", 0, 0, "1");
    push.NotifyLocalMessageWeekly("", "", 0, 0, 0, "1");
    push.CancelLocalNotification("1");
    push.ClearLocalNotifications();
    const auto calls = native.take();
    EXPECT_THAT(calls, Contains(testing::ContainsRegex("addLocal|cancel")).Times(0));
    EXPECT_EQ(calls.back(), "XGPushManager.clearLocalNotifications(<Context>)");
}

}  // namespace
