/// Tells the log server how far a launch got, so that failures before the game's own connection exists are seen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvik::Util {

/// Posts an event and does not wait for it. `strField` holds name, value, name, value...
void PostOssWeb(const std::string& action, const std::vector<std::string>& strField);

/// Posts a progress level unless this device has reported it, or a higher one, before.
void PostOssWeb_StartProgress(std::int32_t progress);

}  // namespace Tarvik::Util
