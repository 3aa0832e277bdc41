/*
 * Reads, checks and pushes the basic Lua values from which the conversions of whole C++ types are
 * built. The match functions only rate a value, for choosing an overload; the reading functions
 * check it fully and throw LuaMismatch. Tables are walked with callbacks, and each walk adds the
 * item or key to a mismatch on its way out. Lua numbers are doubles here, so integers of 2^53 and
 * beyond travel as strings of digits in both directions.
 */
#include "engine/lua/stack.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/text.h"
#include "engine/lua/classes.h"
#include "engine/lua/interpreter.h"

namespace Engine::LuaStack {
namespace {

/// From here on, a double stands for more than one integer.
constexpr std::int64_t kFirstInexact = std::int64_t{1} << 53;

/// Room for a container's key and value, and for the work of converting one of them.
constexpr int kSlotsPerContainer = 8;

// The literal 9007199254740993 has already become 9007199254740992 when it arrives as a number, so
// numbers of that size are refused, while the string "9007199254740993" is read exactly. NaN
// passes the size test but fails in toInteger.
template <class Integer>
Integer toWideInteger(lua_State* state, int slot) {
    if (lua_type(state, slot) == LUA_TSTRING) {
        if (const auto number = parseNumber<Integer>(toString(state, slot))) return *number;
        throw LuaMismatch(slot, fmt::format("'{}' is not a 64-bit integer in range", toString(state, slot)));
    }
    if (const double number = toNumber(state, slot); std::abs(number) >= static_cast<double>(kFirstInexact))
        throw LuaMismatch(slot, fmt::format("{} may have been rounded; pass it as a string of digits", number));
    // For an unsigned type the lower bound is 0, so -1 is refused instead of wrapping round.
    return static_cast<Integer>(toInteger(state, slot, std::is_signed_v<Integer> ? -kFirstInexact : 0, kFirstInexact));
}

void enterContainer(lua_State* state, int slot) {
    if (!lua_istable(state, slot)) throwMismatch(state, slot, "table");
    reserveSlots(state, kSlotsPerContainer);
}

}  // namespace

LuaType typeAt(lua_State* state, int slot) {
    switch (lua_type(state, slot)) {
        case LUA_TNONE:
        case LUA_TNIL: return LuaType::Nil;
        case LUA_TBOOLEAN: return LuaType::Boolean;
        case LUA_TNUMBER: return LuaType::Number;
        case LUA_TSTRING: return LuaType::String;
        case LUA_TTABLE: return LuaType::Table;
        case LUA_TFUNCTION: return LuaType::Function;
        default: return LuaType::Other;
    }
}

void throwMismatch(lua_State* state, int slot, std::string_view expected) {
    throw LuaMismatch(slot, fmt::format("expected {}, got {}", expected, describeLuaValue(state, slot)));
}

LuaMatch matchType(lua_State* state, int slot, LuaType type) {
    return typeAt(state, slot) == type ? LuaMatch::Exact : LuaMatch::None;
}

// A string such as "12" is only a loose match, so an overload that takes a string, for which it is
// exact, wins. The range is not looked at here; that is left to the conversion.
LuaMatch matchInteger(lua_State* state, int slot, bool takesDigits) {
    const int type = lua_type(state, slot);
    if (type == LUA_TSTRING && takesDigits && lua_isnumber(state, slot)) return LuaMatch::Loose;
    if (type != LUA_TNUMBER) return LuaMatch::None;
    const double number = lua_tonumber(state, slot);
    return number == std::trunc(number) ? LuaMatch::Exact : LuaMatch::None;
}

LuaMatch matchString(lua_State* state, int slot) {
    return lua_type(state, slot) == LUA_TNUMBER ? LuaMatch::Loose : matchType(state, slot, LuaType::String);
}

// Strict on purpose of clarity: lua_toboolean alone would take any value and call 0 true.
bool toBoolean(lua_State* state, int slot) {
    if (!lua_isboolean(state, slot)) throwMismatch(state, slot, "boolean");
    return lua_toboolean(state, slot) != 0;
}

double toNumber(lua_State* state, int slot) {
    // lua_tonumber by itself would also accept a string such as "12".
    if (lua_type(state, slot) != LUA_TNUMBER) throwMismatch(state, slot, "number");
    return lua_tonumber(state, slot);
}

std::int64_t toInteger(lua_State* state, int slot, std::int64_t lowest, std::int64_t highest) {
    const double number = toNumber(state, slot);
    // The range comes first because casting a double that does not fit is undefined in C++. NaN
    // fails both comparisons. The callers here pass bounds within 2^53, which stay exact as
    // doubles.
    if (number >= static_cast<double>(lowest) && number <= static_cast<double>(highest)) {
        const auto whole = static_cast<std::int64_t>(number);
        // The cast cuts off any fraction: 2.5 becomes 2, which differs from 2.5 and is refused.
        if (static_cast<double>(whole) == number) return whole;
    }
    throw LuaMismatch(slot, fmt::format("expected an integer from {} to {}, got {}", lowest, highest, number));
}

std::int64_t toInt64(lua_State* state, int slot) {
    return toWideInteger<std::int64_t>(state, slot);
}

std::uint64_t toUint64(lua_State* state, int slot) {
    return toWideInteger<std::uint64_t>(state, slot);
}

std::int64_t toEnumerator(lua_State* state, int slot, const std::type_info& type) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t value = toInteger(state, slot, Limits::min(), Limits::max());
    const LuaClass* bound = LuaInterpreter::of(state).classes().find(type);
    // A type that is not bound has no list to compare with, so any 32-bit integer passes for it.
    if (bound && std::ranges::find(bound->enumerators, value) == bound->enumerators.end())
        throw LuaMismatch(slot, fmt::format("{} is no value of {}", value, bound->name));
    return value;
}

std::string_view toString(lua_State* state, int slot) {
    std::size_t size = 0;
    // Turns a number into a string in its slot, so the slot's type may change. The size is taken
    // along because a Lua string may contain zero bytes.
    const char* bytes = lua_tolstring(state, slot, &size);
    if (!bytes) throwMismatch(state, slot, "string");
    return {bytes, size};
}

// The reader has to leave the stack as it found it, since one value is popped after each call. A
// gap inside the counted length reaches the reader as nil.
void readItems(lua_State* state, int slot, Reader read, void* target) {
    enterContainer(state, slot);
    const int item = lua_gettop(state) + 1;
    const auto count = static_cast<int>(lua_objlen(state, slot));
    for (int index = 1; index <= count; ++index) {
        lua_rawgeti(state, slot, index);
        try {
            read(state, item, target);
        } catch (const LuaMismatch& mismatch) {
            // The new mismatch carries the table's slot, which the caller knows, in place of the
            // temporary one. Nested lists add up to "item 2: item 3: ...".
            throw LuaMismatch(slot, fmt::format("item {}: {}", index, mismatch.what()));
        }
        lua_pop(state, 1);
    }
}

void readPairs(lua_State* state, int slot, PairReader read, void* target) {
    enterContainer(state, slot);
    const int key = lua_gettop(state) + 1;
    // With the table alone in slot 1, the key lies in slot 2, the value in 3 and a copy of the key
    // in 4. Cutting back to the key after each round drops the rest, and lua_next needs that key
    // to find the next entry.
    for (lua_pushnil(state); lua_next(state, slot); lua_settop(state, key)) {
        lua_pushvalue(state, key);  // Reading a number as a string changes it in place, which would derail the walk.
        try {
            read(state, key + 2, key + 1, target);
        } catch (const LuaMismatch& mismatch) {
            throw LuaMismatch(slot, fmt::format("entry '{}': {}", LuaVariant(state, key).toString(), mismatch.what()));
        }
    }
}

void pushNil(lua_State* state) {
    lua_pushnil(state);
}

void pushBoolean(lua_State* state, bool value) {
    lua_pushboolean(state, value);
}

void pushNumber(lua_State* state, double value) {
    lua_pushnumber(state, value);
}

// The counterpart of toWideInteger: 9007199254740991 is pushed as a number, 9007199254740992 as a
// string, which reads back exactly.
void pushInt64(lua_State* state, std::int64_t value) {
    if (value > -kFirstInexact && value < kFirstInexact) return lua_pushnumber(state, static_cast<double>(value));
    pushString(state, std::to_string(value));
}

void pushUint64(lua_State* state, std::uint64_t value) {
    // The bound is signed and the value is not, so cmp_less compares them without a conversion.
    if (std::cmp_less(value, kFirstInexact)) return lua_pushnumber(state, static_cast<double>(value));
    pushString(state, std::to_string(value));
}

void pushString(lua_State* state, std::string_view value) {
    // An empty view may have a null pointer, which is replaced by a real one.
    lua_pushlstring(state, value.empty() ? "" : value.data(), value.size());
}

// Also reserves room for the key and value that the caller will push next.
void pushTable(lua_State* state, std::size_t items, std::size_t fields) {
    reserveSlots(state, kSlotsPerContainer);
    lua_createtable(state, static_cast<int>(items), static_cast<int>(fields));
}

void storeItem(lua_State* state, int index) {
    lua_rawseti(state, -2, index);
}

void storePair(lua_State* state) {
    // Lua would raise an error for these keys, straight through the caller's C++ frames.
    if (lua_isnil(state, -2) || !lua_rawequal(state, -2, -2)) return lua_pop(state, 2);
    lua_rawset(state, -3);
}

}  // namespace Engine::LuaStack
