/// The resource manager, for scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindResources(LuaState& lua);

}  // namespace Tarvik
