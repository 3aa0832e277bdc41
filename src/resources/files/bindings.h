/// The file tool, for scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindFiles(LuaState& lua);

}  // namespace Tarvik
