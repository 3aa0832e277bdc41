#include "services/platform/bugly_manager.h"

#include <fmt/core.h>

#include "engine/device/device.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/window.h"
#include "framework/util/lua_helper.h"
#include "services/platform/platform_bridge_manager.h"

namespace Tarvik {

BuglyManager::BuglyManager() {
    NativeLayer::current().startCrashAgent(
        {.reportFrom = LogType::Error, .handleExceptions = true, .extras = &BuglyManager::collectExtras});
}

CrashAgentSetup::Extras BuglyManager::collectExtras() {
    Log::info("extra handler");
    const DeviceFacts& device = Device::facts();
    const GraphicsFacts& graphics = Window::graphicsFacts();
    CrashAgentSetup::Extras extras{
        {"ScreenSolution", fmt::format("{}x{}", Screen::width(), Screen::height())},
        {"deviceModel", device.model},
        {"deviceName", device.name},
        {"deviceType", device.type},
        {"deviceUId", Device::uniqueIdentifier()},
        {"gDId", std::to_string(graphics.id)},
        {"gDName", graphics.name},
        {"gDVdr", graphics.vendor},
        {"gDVer", graphics.version},
        {"gDVdrID", std::to_string(graphics.vendorId)},
        {"graphicsMemorySize", std::to_string(graphics.memoryMegabytes)},
        {"systemMemorySize", std::to_string(device.memoryMegabytes)},
        {"VantoVersion", kEngineVersion},
    };
    Log::info("Package extra data");
    return extras;
}

void BuglyManager::SetVersionCode(const JavaText& versionCode) const {
    LuaHelper::GetPlatformBridgeManager()->GetAndroidJavaObject()->call("SetVersionCode", versionCode);
}

void BuglyManager::SetAppChannel(const JavaText& channel, const JavaText& /*buglyId*/) const {
    LuaHelper::GetPlatformBridgeManager()->GetAndroidJavaObject()->call("SetAppChannel", channel);
}

}  // namespace Tarvik
