/*
 * Fits a new interpreter with its libraries in one protected call, then binds `pb` on top.
 * Functions that load code by name end in `tryPushChunk`, which asks the interpreter's chunk
 * loader for the bytes and compiles them. `require` gets there through `searchModule`, `dofile`
 * and `loadfile` through `pushLuaChunk`. C++ exceptions on these paths become Lua errors in
 * `runGuarded`. The standard libraries must be open before anything here wraps or replaces their
 * functions.
 */
#include "engine/lua/libraries.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/core/text.h"
#include "engine/lua/binder.h"
#include "engine/lua/interpreter.h"
#include "engine/lua/interrupt.h"
#include "engine/lua/protobuf.h"

// The packages' headers declare only some of their entry points, and none of them for C++.
extern "C" {
int luaopen_bit(lua_State*);
int luaopen_cjson(lua_State*);
int luaopen_cjson_safe(lua_State*);
int luaopen_lpeg(lua_State*);
int luaopen_mime_core(lua_State*);
int luaopen_socket_core(lua_State*);
}

namespace Engine {
namespace {

/// False, with nothing pushed, when the loader has no such chunk.
bool tryPushChunk(lua_State* state, const std::string& name) {
    const auto read = LuaInterpreter::of(state).chunkLoader.read;
    const std::optional<std::string> bytes = read ? read(name) : std::nullopt;
    // An empty chunk still counts as found: it compiles to a function that does nothing.
    if (!bytes) return false;
    const std::string_view source = withoutByteOrderMark(*bytes);
    // The "@" tells Lua that the rest is a file name, so "ui/menu" becomes "@ui/menu.lua" and its
    // errors start with "ui/menu.lua:12:".
    const std::string chunkName = "@" + name + (name.ends_with(".lua") ? "" : ".lua");
    if (luaL_loadbuffer(state, source.data(), source.size(), chunkName.c_str()) != 0)
        throw LuaError(LuaStack::toString(state, lua_gettop(state)));
    return true;
}

std::string placesTried(lua_State* state, const std::string& name) {
    const auto describe = LuaInterpreter::of(state).chunkLoader.describeMiss;
    return describe ? describe(name) : std::string();
}

// Follows the protocol of `require`: a function is the module's loader, a string is added to the
// final "not found" message. "ui.menu" is looked up as "ui/menu". A chunk that exists but does not
// compile raises its error here, which ends the search.
int searchModule(lua_State* state) {
    return runGuarded(state, [state] {
        const std::string name = replaced(LuaStack::toString(state, 1), ".", "/");
        if (!tryPushChunk(state, name)) LuaStack::pushString(state, placesTried(state, name));
        return 1;
    });
}

int loadFileOrRaise(lua_State* state) {
    return runGuarded(state, [state] {
        pushLuaChunk(state, std::string(LuaStack::toString(state, 1)));
        return 1;
    });
}

// The protected call turns the raised error back into the `nil, message` pair that callers of
// `loadfile` expect.
int loadFile(lua_State* state) {
    lua_pushcfunction(state, &loadFileOrRaise);
    lua_pushvalue(state, 1);
    if (lua_pcall(state, 1, 1, 0) == 0) return 1;
    lua_pushnil(state);
    lua_insert(state, -2);
    return 2;
}

int doFile(lua_State* state) {
    // Exactly one slot stays, so the chunk lands in slot 2 and its results start there. With three
    // results the top is 4, and 3 is returned.
    lua_settop(state, 1);
    loadFileOrRaise(state);
    lua_call(state, 0, LUA_MULTRET);
    return lua_gettop(state) - 1;
}

/// Lua's own `print` is the upvalue. Whoever reads the other end of a pipe should get each line at once.
int printAndFlush(lua_State* state) {
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, 0);
    std::fflush(stdout);
    return 0;
}

/// As Lua's own `string.rep`, which builds the string piece by piece and holds three times its length and more at the
/// end; this one holds twice its length, and nothing but the result once it returns.
int repeatString(lua_State* state) {
    std::size_t length = 0;
    const char* piece = luaL_checklstring(state, 1, &length);
    const lua_Integer count = luaL_checkinteger(state, 2);
    // The test for an empty piece also keeps the division below from dividing by zero.
    if (count <= 0 || length == 0) {
        lua_pushliteral(state, "");
        return 1;
    }
    const auto times = static_cast<std::uint64_t>(count);
    // Checked by division, since the product itself could wrap round to a small size and the
    // copies would then run past the block.
    if (times > SIZE_MAX / length) return luaL_error(state, "resulting string too large");
    const std::size_t total = length * static_cast<std::size_t>(times);
    // A full userdata, so that a refusal of either block leaves nothing behind that Lua does not own.
    auto* scratch = static_cast<char*>(lua_newuserdata(state, total));
    // A piece of 3 bytes repeated twice is copied to offsets 0 and 3.
    for (std::size_t offset = 0; offset < total; offset += length) std::memcpy(scratch + offset, piece, length);
    lua_pushlstring(state, scratch, total);
    return 1;
}

/// Leaves only the preloaded modules and the chunk loader: a script must not come from the working folder.
void replaceSearchers(lua_State* state) {
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "loaders");
    // Runs from the end, so the list never has a hole. Of Lua 5.1's four searchers, 4 and 3 go, 1
    // (preload) stays, and 2 is overwritten below.
    for (auto index = static_cast<int>(lua_objlen(state, -1)); index > 2; --index) {
        lua_pushnil(state);
        lua_rawseti(state, -2, index);
    }
    lua_pushcfunction(state, &searchModule);
    lua_rawseti(state, -2, 2);
    lua_pop(state, 2);
}

// `_LOADED` is the table that scripts see as `package.loaded`, so a later `require` returns the
// module without searching.
void openModule(lua_State* state, const char* name, lua_CFunction open, bool asGlobal) {
    lua_getfield(state, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushcfunction(state, open);
    lua_pushstring(state, name);
    lua_call(state, 1, 1);
    if (asGlobal) {
        lua_pushvalue(state, -1);
        lua_setglobal(state, name);
    }
    lua_setfield(state, -2, name);
    lua_pop(state, 1);
}

// Only stores the opener; the first `require` of the name runs it.
void preloadModule(lua_State* state, const char* name, lua_CFunction open) {
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "preload");
    lua_pushcfunction(state, open);
    lua_setfield(state, -2, name);
    lua_pop(state, 2);
}

int openAll(lua_State* state) {
    luaL_openlibs(state);
    markResumedCoroutines(state);
    replaceSearchers(state);
    lua_register(state, "loadfile", &loadFile);
    lua_register(state, "dofile", &doFile);
    lua_register(state, "pcall", &callProtected);
    lua_register(state, "xpcall", &callProtectedWithHandler);
    lua_getglobal(state, "string");
    lua_pushcfunction(state, &repeatString);
    lua_setfield(state, -2, "rep");
    lua_pop(state, 1);
    // The current `print` becomes the upvalue that the replacement calls.
    lua_getglobal(state, "print");
    lua_pushcclosure(state, &printAndFlush, 1);
    lua_setglobal(state, "print");

    openModule(state, "lpeg", &luaopen_lpeg, true);
    openModule(state, "bit", &luaopen_bit, true);
    preloadModule(state, "socket.core", &luaopen_socket_core);
    preloadModule(state, "mime.core", &luaopen_mime_core);
    openModule(state, "cjson", &luaopen_cjson, false);
    openModule(state, "cjson.safe", &luaopen_cjson_safe, false);
    return 0;
}

// One instance per interpreter, shared by the three `pb` functions.
LuaProtobuf& protobufOf(lua_State* state) {
    std::unique_ptr<LuaProtobuf>& protobuf = LuaInterpreter::of(state).protobuf;
    if (!protobuf) protobuf = std::make_unique<LuaProtobuf>();
    return *protobuf;
}

int loadDescriptors(lua_State* state) {
    protobufOf(state).load(LuaStack::toString(state, 1));
    return 0;
}

int encodeMessage(lua_State* state) {
    LuaStack::pushString(state, protobufOf(state).encode(state, LuaStack::toString(state, 1), 2));
    return 1;
}

int decodeMessage(lua_State* state) {
    protobufOf(state).decode(state, LuaStack::toString(state, 1), LuaStack::toString(state, 2));
    return 1;
}

}  // namespace

void openLuaLibraries(LuaState& lua) {
    LuaScope scope(lua.interpreter());
    // Run as a C function, so that an error raised while opening a library is caught by the
    // scope's call.
    lua_pushcfunction(scope.state(), &openAll);
    scope.call(0);

    lua.bindTable("pb")
        .rawFunction("load", &loadDescriptors)
        .rawFunction("encode", &encodeMessage)
        .rawFunction("decode", &decodeMessage);
    // Lets `require "pb"` return the same table as the global, without asking the chunk loader.
    lua.find("package.loaded").table().set("pb", lua.find("pb"));
}

// The name is used as given: unlike in `require`, dots do not become slashes.
void pushLuaChunk(lua_State* state, const std::string& name) {
    if (!tryPushChunk(state, name)) throw LuaError(fmt::format("cannot open {}:{}", name, placesTried(state, name)));
}

}  // namespace Engine
