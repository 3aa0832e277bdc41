/// Writes a report of the device to the log, and lets the scripts read the server's configuration.
#pragma once

#include <string>
#include <string_view>

#include "framework/util/manager.h"

namespace Tarvik {

class GameManager final : public Manager {
public:
    void OnCreate() override;
    void LaunchInitialize() override {}

    std::string GetServerConfig(std::string_view key) const;
};

}  // namespace Tarvik
