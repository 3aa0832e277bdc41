/// The sound manager, for scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindSound(LuaState& lua);

}  // namespace Tarvik
