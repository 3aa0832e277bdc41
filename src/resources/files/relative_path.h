/// The check that a name from a server or an archive passes before it becomes a path.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/text.h"

namespace Tarvik {

/// False for a name that is empty or absolute, steps up a folder, or would be cut short at a zero byte.
inline bool staysInItsFolder(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find('\0') != name.npos) return false;
    return std::ranges::count(Engine::split(name, '/'), "..") == 0;
}

}  // namespace Tarvik
