/// Facts about the machine that the game runs on.
#pragma once

#include <cstdint>
#include <string>

namespace Tarvik::Util {

/// The first hardware address among the network interfaces, as "AA:BB:CC:DD:EE:FF"; empty when there is none.
std::string GetWinMacAddress();
bool NetAvailable();
/// Whether the internet is reached through a local network, by Wi-Fi or by cable.
bool IsWifi();

/// The check of an editor's set-up; 0, "all is well", because the game never runs inside an editor.
std::int32_t CheckRuntimeFile();

}  // namespace Tarvik::Util
