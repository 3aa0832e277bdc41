/*
 * Posts events to the log server as web forms, with the action, the platform and the device id in
 * front of the caller's fields. `PostOssWeb_StartProgress` builds on this and keeps the last level
 * it posted in the preferences, which decides whether a new one goes out.
 */
#include "framework/util/launch_events.h"

#include "engine/device/device.h"
#include "engine/graphics/window.h"
#include "engine/net/transfer.h"
#include "engine/net/url.h"
#include "framework/config/app_const.h"
#include "framework/prelude.h"
#include "framework/util/log.h"
#include "framework/util/prefs.h"

namespace Tarvik::Util {
namespace {

constexpr char kProgressKey[] = "StartProgress";
constexpr std::int32_t kFirstProgressLevel = 10;
constexpr double kGiveUpSeconds = 60;  // a silent log server must not hold a connection for ever

void postAppInfo() {
    const DeviceFacts& device = Device::facts();
    PostOssWeb("AppInfo", {"设备模型", device.model,                                         //
                           "显存", std::to_string(Window::graphicsFacts().memoryMegabytes),  //
                           "内存", std::to_string(device.memoryMegabytes),                   //
                           "操作系统", device.operatingSystem});
}

}  // namespace

void PostOssWeb(const std::string& action, const std::vector<std::string>& strField) {
    // The loop below reads two entries at a time, so an odd count would run past the end. An empty
    // list is accepted.
    if (action.empty() || strField.size() % 2 != 0) return LogError("参数数量错误");

    WebFields form{{"action", action}, {"平台", "ANDROID"}, {"设备ID", Device::uniqueIdentifier()}};
    for (std::size_t i = 0; i < strField.size(); i += 2) form.emplace_back(strField[i], strField[i + 1]);

    Transfer::start({.url = AppConst::OssWebUrl,
                     .post = encodeForm(form),
                     .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                     .answerTimeout = kGiveUpSeconds,
                     .stallTimeout = kGiveUpSeconds,
                     .detached = true});
}

void PostOssWeb_StartProgress(std::int32_t progress) {
    const std::string level = std::to_string(progress);
    Log("StartProgress：" + level);
    // With 20 stored, 10 and 20 are only logged, and 30 is posted. Nothing stored counts as 0.
    if (GetIntPrefs(kProgressKey, 0) >= progress) return;

    // Stored before the post, whose outcome is not awaited, so a level counts as reported once it
    // has been tried.
    SetIntPrefs(kProgressKey, progress);
    if (progress == kFirstProgressLevel) postAppInfo();
    PostOssWeb("StartProgress", {"Progress", level});
}

}  // namespace Tarvik::Util
