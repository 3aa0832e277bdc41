#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvik {

/// The SDK's reply to the launch call.
struct LaunchInitData {
    /// Missing members count as 0 and false. Throws for anything but such a JSON object, and for a member that does
    /// not fit its kind.
    static LaunchInitData parse(std::string_view text);

    std::int32_t enSDKOperateType = 0;
    std::int32_t enSDKOperateResult = 0;
    bool isHadExitBox = false;
};

/// Shakes hands with the publisher's SDK and carries its messages to the scripts. They may hold tokens, so their text
/// is never logged.
class SDKManager {
public:
    /// Makes the launch call.
    SDKManager();

    void LaunchInit() const;
    void OnReceiveLaunchInit(std::string_view msg) { isHasExitBox = LaunchInitData::parse(msg).isHadExitBox; }
    /// Whether the SDK asks the player before quitting, so that the game need not.
    bool IsHadExitBox() const { return isHasExitBox; }
    void ReceiveMsg(std::string_view stMsg) const;

private:
    std::string gamekey;
    bool isDebug = false;
    bool isHasExitBox = false;
};

}  // namespace Tarvik
