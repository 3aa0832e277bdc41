/// What a fresh interpreter offers before anything is bound.
#pragma once

#include <string>

struct lua_State;

namespace Engine {

class LuaState;

/// Lua's own libraries, with `require`, `dofile` and `loadfile` on the chunk loader, and the native modules.
void openLuaLibraries(LuaState& lua);

/// Pushes the compiled chunk of that name; throws `LuaError` when the loader has none or it does not compile.
void pushLuaChunk(lua_State* state, const std::string& name);

}  // namespace Engine
