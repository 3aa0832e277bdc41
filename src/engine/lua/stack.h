/// The few operations on Lua's stack that conversions are made of. Slots are counted from 1, never from the top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/error.h"

struct lua_State;

namespace Engine {

class Object;

enum class LuaType { Nil, Boolean, Number, String, Table, Function, Other };

/// How well a Lua value suits a parameter. The overload whose parameters suit best is called.
enum class LuaMatch { None, Loose, Good, Exact };

/// A value is not of the kind asked for. Whoever asked catches this and adds the member or key it was for.
class LuaMismatch : public Error {
public:
    LuaMismatch(int slot, const std::string& message) : Error(message), slot_(slot) {}
    int slot() const { return slot_; }

private:
    int slot_;
};

namespace LuaStack {

using Reader = void (*)(lua_State*, int slot, void* target);
using PairReader = void (*)(lua_State*, int keySlot, int valueSlot, void* target);
using ObjectTest = bool (*)(const Object&);

/// A slot past the last argument is nil.
LuaType typeAt(lua_State* state, int slot);
inline bool isNil(lua_State* state, int slot) {
    return typeAt(state, slot) == LuaType::Nil;
}
[[noreturn]] void throwMismatch(lua_State* state, int slot, std::string_view expected);

LuaMatch matchType(lua_State* state, int slot, LuaType type);
LuaMatch matchInteger(lua_State* state, int slot, bool takesDigits);
LuaMatch matchString(lua_State* state, int slot);
LuaMatch matchObject(lua_State* state, int slot, const std::type_info& type, ObjectTest isOfType);
LuaMatch matchInstance(lua_State* state, int slot, const std::type_info& type);

/// The name under which scripts know a bound class, for telling them what a function takes; `unbound` when it is not
/// bound, or the C++ name when that is empty.
std::string className(lua_State* state, const std::type_info& type, std::string_view unbound = {});

bool toBoolean(lua_State* state, int slot);
double toNumber(lua_State* state, int slot);
std::int64_t toInteger(lua_State* state, int slot, std::int64_t lowest, std::int64_t highest);
/// A number, or a string of digits for the integers that a double cannot hold.
std::int64_t toInt64(lua_State* state, int slot);
std::uint64_t toUint64(lua_State* state, int slot);
std::int64_t toEnumerator(lua_State* state, int slot, const std::type_info& type);
/// Ends in a zero byte, and lasts while the value stays in its slot.
std::string_view toString(lua_State* state, int slot);
Object& toObject(lua_State* state, int slot, const std::type_info& type, ObjectTest isOfType);
bool isDestroyedObject(lua_State* state, int slot);
void* toInstance(lua_State* state, int slot, const std::type_info& type);
std::shared_ptr<void> toSharedInstance(lua_State* state, int slot, const std::type_info& type);
void readItems(lua_State* state, int slot, Reader read, void* target);
void readPairs(lua_State* state, int slot, PairReader read, void* target);

void pushNil(lua_State* state);
void pushBoolean(lua_State* state, bool value);
void pushNumber(lua_State* state, double value);
/// A number when a double holds it exactly, else a string of digits.
void pushInt64(lua_State* state, std::int64_t value);
void pushUint64(lua_State* state, std::uint64_t value);
void pushString(lua_State* state, std::string_view value);
/// Nil for a destroyed one. With `share`, and for every asset, the Lua value is one of the object's owners.
void pushObject(lua_State* state, const Object* object, bool share = false);
/// Pushes a copy if the type is bound as a value.
bool pushIfValue(lua_State* state, const std::type_info& type, const void* instance);
/// `whole` is the complete object, of type `wholeType`, of which `instance` may be a base.
void pushShared(lua_State* state, std::shared_ptr<const void> instance, const std::type_info& type, const void* whole,
                const std::type_info& wholeType);
void pushTable(lua_State* state, std::size_t items, std::size_t fields);
/// Moves the top value into the table under it.
void storeItem(lua_State* state, int index);
/// Moves the key and the value on top into the table under them.
void storePair(lua_State* state);

}  // namespace LuaStack
}  // namespace Engine
