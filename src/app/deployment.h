/// Every deployment setting, by name. A room that needs one adds its line to deployment.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/settings.h"

namespace Tarvik {

/// The settings that only the host program reads.
struct Deployment {
    std::string startScene = "start";  // a built-in scene
    std::string windowTitle = "Pemarin";
    std::int32_t screenWidth = 540;
    std::int32_t screenHeight = 960;
};

Settings deploymentSettings(Deployment& deployment);

}  // namespace Tarvik
