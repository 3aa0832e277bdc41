/// The widgets and the word filter, as scripts see them.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindWidgets(LuaState& lua);

}  // namespace Tarvik
