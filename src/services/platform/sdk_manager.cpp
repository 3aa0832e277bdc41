#include "services/platform/sdk_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "framework/scripting/lua_calls.h"
#include "framework/util/log.h"
#include "framework/util/lua_helper.h"
#include "services/platform/platform_bridge_manager.h"
#include "services/platform/platform_settings.h"

namespace Tarvik {

LaunchInitData LaunchInitData::parse(std::string_view json) {
    // Not the reader's own error, which quotes the text.
    const auto reply = nlohmann::json::parse(json, nullptr, false);
    if (!reply.is_object()) throw Error("the SDK's launch reply is no JSON object");
    return {reply.value("enSDKOperateType", 0), reply.value("enSDKOperateResult", 0),
            reply.value("isHadExitBox", false)};
}

SDKManager::SDKManager() : gamekey(PlatformSettings::GameKey) {
    LaunchInit();
}

void SDKManager::LaunchInit() const {
    LuaHelper::GetPlatformBridgeManager()->GetAndroidJavaObject()->call("OnRecvSDKLaunchInit", isDebug, gamekey, false);
}

void SDKManager::ReceiveMsg(std::string_view stMsg) const {
    Util::Log("SDKManager: a message has arrived from the SDK");
    Util::CallMethod("LuaSDKManager", "ReceiveMsgFromSDK", stMsg);
}

}  // namespace Tarvik
