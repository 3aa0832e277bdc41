/// Makes every engine class known to content and to scripts.
#pragma once

namespace Engine {

class LuaState;

/// Once per process, before anything is loaded.
void registerEngineTypes();

/// Once per interpreter.
void bindEngine(LuaState& lua);

}  // namespace Engine
