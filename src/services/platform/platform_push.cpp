/*
 * Every method here turns its call into one log line and touches no notification. Those of
 * `EditorPush` stand in for a platform's work, while the badge method belongs to the base class
 * and serves any platform that does not override it. Nothing is stored, so the calls may come in
 * any order.
 */
#include "services/platform/platform_push.h"

#include <fmt/core.h>

#include "framework/util/log.h"

namespace Tarvik {

void IPlatformPush::SetApplicationIconBadgeNumber(std::int32_t number) {
    Util::Log(fmt::format("设置角标 ：{}", number));
}

void EditorPush::Register() {
    Util::Log("IPlatformPush:Register");
}
void EditorPush::Unregister() {
    Util::Log("IPlatformPush:Unregister");
}
void EditorPush::ClearLocalNotifications() {
    Util::Log("IPlatformPush:ClearLocalNotifications");
}

void EditorPush::NotifyLocalMessage(const JavaText& title, const JavaText& message, LocalTime notifyTime,
                                    const JavaText& notifyId) {
    // A null text is logged as an empty one, so a missing title or id still gives a complete line.
    Util::Log(fmt::format("IPlatformPush:NotifyLocalMessage: title:{}, message:{},notifyTime:{}, notifyId:{}",
                          title.value_or(""), message.value_or(""), formatTime(notifyTime, "%Y-%m-%d %I:%M:%S"),
                          notifyId.value_or("")));
}

void EditorPush::NotifyLocalMessageDaily(const JavaText& title, const JavaText& message, std::int32_t hour,
                                         std::int32_t minute, const JavaText& notifyId) {
    // Hour and minute are printed without padding or a range check: 9 and 5 come out as "9:5".
    Util::Log(fmt::format("IPlatformPush:NotifyLocalMessageDaily: title:{}, message:{},notifyTime:{}:{}, notifyId:{}",
                          title.value_or(""), message.value_or(""), hour, minute, notifyId.value_or("")));
}

void EditorPush::NotifyLocalMessageWeekly(const JavaText& title, const JavaText& message, std::int32_t week,
                                          std::int32_t hour, std::int32_t minute, const JavaText& notifyId) {
    Util::Log(fmt::format(
        "IPlatformPush:NotifyLocalMessageWeekly: title:{}, message:{}, week:{}, notifyTime:{}:{}, notifyId:{}",
        title.value_or(""), message.value_or(""), week, hour, minute, notifyId.value_or("")));
}

}  // namespace Tarvik
