/// The door to the phone's native layer.
#pragma once

#include "framework/util/manager.h"

namespace Tarvik {

class PlatformBridgeManager final : public Manager {
public:
    /// The bridge is set up by `InitPlatform`, as soon as it is created.
    void LaunchInitialize() override {}

    // TODO: start the hand-shake with the native SDK.
    void InitPlatform() {}
};

}  // namespace Tarvik
