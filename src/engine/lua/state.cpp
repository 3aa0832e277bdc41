/*
 * Gives the engine its handle on one Lua interpreter: running chunks, finding values by dotted
 * name, and declaring tables and classes for scripts. The interpreter is shared, so it can outlast
 * this object. Work on Lua's stack happens inside a LuaScope, and results are taken from the
 * scope's first slot before it ends.
 */
#include "engine/lua/state.h"

#include "engine/core/log.h"
#include "engine/lua/classes.h"
#include "engine/lua/interpreter.h"
#include "engine/lua/libraries.h"

namespace Engine {
namespace {

/// Follows the dotted name in slot 1 from the globals.
int followName(lua_State* state) {
    std::string_view rest = LuaStack::toString(state, 1);
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    for (bool more = true; more;) {
        // A step that leads through something other than a table gives no result instead of an
        // error. The last value may be of any type, as it is not tested.
        if (!lua_istable(state, -1)) return 0;
        const std::size_t dot = rest.find('.');
        LuaStack::pushString(state, rest.substr(0, dot));
        lua_gettable(state, -2);
        // Drops the table just read, so only the newest value is left for the next step or as the
        // result.
        lua_remove(state, -2);
        more = dot != rest.npos;
        rest.remove_prefix(more ? dot + 1 : 0);
    }
    return 1;
}

}  // namespace

LuaState::LuaState() : interpreter_(std::make_shared<LuaInterpreter>()) {
    openLuaLibraries(*this);
}

LuaState::~LuaState() {
    close();
}

// The destructor comes here as well, so this may run again after an explicit call.
void LuaState::close() {
    // Closing may release the script's value that was the last owner of this object.
    const auto interpreter = interpreter_;
    interpreter->close();
}

bool LuaState::isOpen() const {
    return interpreter_->isOpen();
}

void LuaState::setChunkLoader(LuaChunkLoader loader) {
    interpreter_->chunkLoader = std::move(loader);
}

LuaResults LuaState::doString(std::string_view chunk, const std::string& chunkName) {
    LuaScope scope(*interpreter_);
    // Only compiles the chunk. On success the function lies in the first slot, ready for the call
    // below; on failure the error text lies there.
    if (luaL_loadbuffer(scope.state(), chunk.data(), chunk.size(), chunkName.c_str()) != 0)
        throw LuaError(LuaStack::toString(scope.state(), scope.firstSlot()));
    return scope.callForResults();
}

LuaResults LuaState::doFile(const std::string& name) {
    LuaScope scope(*interpreter_);
    pushLuaChunk(scope.state(), name);
    return scope.callForResults();
}

void LuaState::reload(const std::string& module) {
    // `require` returns the stored value of a module that it has already loaded, so the entry has
    // to be cleared first. Scripts that kept the old value go on using it.
    find("package.loaded").table().set(module, nullptr);
    findFunction("require").call(module);
}

LuaVariant LuaState::find(std::string_view name) {
    LuaScope scope(*interpreter_);
    lua_pushcfunction(scope.state(), &followName);
    LuaStack::pushString(scope.state(), name);
    scope.call(1);
    return {scope.state(), scope.firstSlot()};
}

LuaFunction LuaState::findFunction(std::string_view name) {
    // A missing function is only logged. The caller receives an empty one, which it can test.
    LuaFunction function = find(name).function();
    if (!function) Log::warning(fmt::format("Lua function {} does not exist", name));
    return function;
}

// The returned LuaTable is made while the scope still holds the value in its slot; newTable relies
// on the same order.
LuaTable LuaState::globals() {
    const LuaScope scope(*interpreter_);
    lua_pushvalue(scope.state(), LUA_GLOBALSINDEX);
    return {scope.state(), scope.firstSlot()};
}

LuaTable LuaState::newTable() {
    const LuaScope scope(*interpreter_);
    lua_newtable(scope.state());
    return {scope.state(), scope.firstSlot()};
}

void LuaState::setMemoryBound(std::size_t bytes) {
    interpreter_->heap().setBound(bytes);
}

void LuaState::collectGarbage() {
    LuaScope scope(*interpreter_);
    // Called through the scope like followName, and with no arguments.
    lua_pushcfunction(scope.state(), &collectAllGarbage);
    scope.call(0);
}

LuaTableBinder LuaState::bindTable(std::string_view name) {
    const LuaScope scope(*interpreter_);
    return LuaTableBinder(interpreter_->classes().declareTable(name));
}

LuaClass& LuaState::declareClass(std::string_view name, const LuaClassTraits& traits, bool isValue) {
    const LuaScope scope(*interpreter_);
    return interpreter_->classes().declare(name, traits, isValue);
}

}  // namespace Engine
