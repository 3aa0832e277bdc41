/// The hot update, for the scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindUpdate(LuaState& lua);

}  // namespace Tarvik
