/// Scripts that the game can call by name, without a launch.
#pragma once

#include "engine/lua/state.h"

namespace Testing {

/// The interpreter of a Lua manager that is in service and started, with every room bound. It outlives scene changes.
Engine::LuaState& runningScripts();

}  // namespace Testing
