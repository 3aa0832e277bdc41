/// The native layer's services, for the scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindPlatform(LuaState& lua);

}  // namespace Tarvik
