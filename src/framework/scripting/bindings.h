/// The Lua manager, its loader, timers, object handles and the call helpers of `Tarvik.Util`, for scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindScripting(LuaState& lua);

}  // namespace Tarvik
