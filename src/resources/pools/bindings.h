/// The pools of scene objects, for scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindPools(LuaState& lua);

}  // namespace Tarvik
