/// The event listeners, and the utilities that attach handlers, as scripts see them.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindEvents(LuaState& lua);

}  // namespace Tarvik
