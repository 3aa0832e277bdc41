/// The managers' base and this room's topics of `Util`, for the scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindUtil(LuaState& lua);

}  // namespace Tarvik
