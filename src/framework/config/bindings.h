/// `AppConst` for the scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindConfig(LuaState& lua);

}  // namespace Tarvik
