/*
 * Forwards the component's callbacks to script globals, looked up by name on every call, so a
 * function defined or replaced later takes effect at the next one. The shared pointer keeps the
 * interpreter object alive, even once closed.
 */
#include "engine/lua/looper.h"

#include "engine/core/clock.h"
#include "engine/lua/interpreter.h"

namespace Engine {

LuaLooper::LuaLooper(LuaState& lua) : interpreter_(lua.interpreter().shared_from_this()) {}

void LuaLooper::OnPhysicsStep() {
    callGlobal("OnPhysicsStep", {Time::delta()});
}

void LuaLooper::OnFrame() {
    callGlobal("OnFrame", {Time::delta()});
}

void LuaLooper::OnLateFrame() {
    callGlobal("OnLateFrame", {});
}

void LuaLooper::callGlobal(const char* name, std::initializer_list<float> arguments) {
    // Tested first because `LuaScope` throws on a closed interpreter.
    if (!interpreter_->isOpen()) return;
    LuaScope scope(*interpreter_);
    // A raw read, since scripts often make reading an undefined global an error.
    lua_pushstring(scope.state(), name);
    lua_rawget(scope.state(), LUA_GLOBALSINDEX);
    if (lua_isnil(scope.state(), -1)) return;
    for (const float argument : arguments) lua_pushnumber(scope.state(), argument);
    scope.call(0);
}

}  // namespace Engine
