/// The plain assets, for scripts.
#pragma once

namespace Engine {

class LuaState;

void bindAssets(LuaState& lua);

}  // namespace Engine
