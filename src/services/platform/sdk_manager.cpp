/*
 * Makes the launch call to the SDK, reads its JSON reply and forwards its later messages to the
 * scripts. Construction sends the call through the bridge's activity; the reply comes back
 * separately and goes through `LaunchInitData::parse`. Until then the manager reports no exit box.
 */
#include "services/platform/sdk_manager.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "framework/scripting/lua_calls.h"
#include "framework/util/log.h"
#include "framework/util/lua_helper.h"
#include "services/platform/platform_bridge_manager.h"
#include "services/platform/platform_settings.h"

namespace Tarvik {

namespace {

using nlohmann::json;

// A plain value is quoted as an excerpt, but an object or array only by its type, which keeps
// nested content out of the message.
std::string refusal(const char* name, const json& member, std::string_view wanted) {
    return fmt::format("the SDK's launch reply has {} {}, which is no {}", name,
                       member.is_primitive() ? excerpt(member.dump()) : member.type_name(), wanted);
}

/// The two numbers are carried, not used, so a bad one is logged and read as 0 and costs the reply nothing else.
std::int32_t integerIn(const json& reply, const char* name) {
    const auto member = reply.find(name);
    if (member == reply.end()) return 0;
    if (member->is_number()) {
        const double value = member->get<double>();
        // 3.0 passes as 3, while 2.5 is refused. The range is checked before the cast, because
        // casting a double that does not fit is undefined.
        if (value == std::trunc(value) && value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(value);
    }
    Util::LogError(refusal(name, *member, "whole number of 32 bits"));
    return 0;
}

bool flagIn(const json& reply, const char* name) {
    const auto member = reply.find(name);
    if (member == reply.end()) return false;
    // Stricter than the numbers, because this value is used: 1 or "true" throws, and only a
    // missing member means false.
    if (!member->is_boolean()) throw Error("{}", refusal(name, *member, "boolean"));
    return member->get<bool>();
}

}  // namespace

LaunchInitData LaunchInitData::parse(std::string_view text) {
    // Not the reader's own error, which quotes the text.
    const auto reply = json::parse(text, nullptr, false);
    // With exceptions off, broken text gives a discarded value, which is no object either, so it
    // ends here as well.
    if (!reply.is_object()) throw Error("the SDK's launch reply is no JSON object");
    return {integerIn(reply, "enSDKOperateType"), integerIn(reply, "enSDKOperateResult"),
            flagIn(reply, "isHadExitBox")};
}

SDKManager::SDKManager() : gamekey(PlatformSettings::GameKey) {
    LaunchInit();
}

// The bridge must be reachable through `LuaHelper` by now. Fetching the activity through it also
// ensures that the activity knows where to send the reply.
void SDKManager::LaunchInit() const {
    LuaHelper::GetPlatformBridgeManager()->GetAndroidJavaObject()->call("OnRecvSDKLaunchInit", isDebug, gamekey, false);
}

void SDKManager::ReceiveMsg(std::string_view stMsg) const {
    Util::Log("SDKManager: a message has arrived from the SDK");
    Util::CallMethod("LuaSDKManager", "ReceiveMsgFromSDK", stMsg);
}

}  // namespace Tarvik
