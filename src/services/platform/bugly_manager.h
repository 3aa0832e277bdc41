#pragma once

#include <string>

#include "engine/device/native_layer.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Sets up crash reporting. The launch uses only the id, and leaves the rest to the native side.
class BuglyManager {
public:
    static inline std::string BuglyAppID = "0000000000";  // a deployment setting

    /// Starts the agent.
    BuglyManager();

    /// What each report says about the device.
    static CrashAgentSetup::Extras collectExtras();

    void SetVersionCode(const JavaText& versionCode) const;
    void SetAppChannel(const JavaText& channel, const JavaText& buglyId) const;
};

}  // namespace Tarvik
