/// The connection to the game server, for the scripts.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindNetwork(LuaState& lua);

}  // namespace Tarvik
