/// Adds the scene-object helpers to `Tarvik.Util`.
#pragma once

#include "framework/prelude.h"

namespace Engine {
class LuaState;
}

namespace Tarvik {

void bindSceneHelpers(LuaState& lua);

}  // namespace Tarvik
