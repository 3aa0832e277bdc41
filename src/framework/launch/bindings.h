/// The start-up controller and the way to its managers, for the scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindLaunch(LuaState& lua);

}  // namespace Tarvik
