/// The log capture, for the scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindLogging(LuaState& lua);

}  // namespace Tarvik
