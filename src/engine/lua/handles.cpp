/*
 * Lets C++ hold, call and index Lua values after the stack slot they came from is gone. Handles
 * share a `LuaReference`; reading, calling and indexing go through `reference`, which checks that
 * the value is there and its interpreter open, then push the value in a `LuaScope` and work on it
 * there. Typed results come out through a `Reader`, whose mismatch is rethrown as an `Error` that
 * says where the value came from. A `LuaVariant` copies plain values and keeps a handle to the
 * rest, and the converters at the end carry these types through bound functions.
 */
#include "engine/lua/handles.h"

#include <fmt/format.h>

#include <array>

#include "engine/lua/interpreter.h"

namespace Engine {
namespace {

// Runs as a Lua function with the table in slot 1 and the key on top, so that an error in
// `__index` is met by the protected call around it.
int getField(lua_State* state) {
    lua_gettable(state, 1);
    return 1;
}

int setField(lua_State* state) {
    lua_settable(state, 1);
    return 0;
}

void pushArguments(lua_State* state, std::initializer_list<LuaArgument> arguments) {
    for (const LuaArgument& argument : arguments) {
        // Repeated for each argument, because one `push` may need several slots and Lua does not
        // grow the stack by itself.
        reserveSlots(state, LUA_MINSTACK);
        argument.push(state);
    }
}

std::string_view nameOf(LuaType type) {
    // Indexed by `LuaType`, so the names must keep the order of its enumerators.
    constexpr std::array kNames{"nil", "boolean", "number", "string", "table", "function", "userdata"};
    return kNames[static_cast<std::size_t>(type)];
}

template <class T, class Variant>
const T& require(const Variant& value, LuaType expected) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    // The cast relies on the variant listing its alternatives in the order of `LuaType`.
    throw Error(
        fmt::format("Expected a Lua {}, got {}", nameOf(expected), nameOf(static_cast<LuaType>(value.index()))));
}

template <class T, class Variant>
T heldOrNull(const Variant& value) {
    const T* held = std::get_if<T>(&value);
    // Unlike `require`, a different type gives a null handle and no error.
    return held ? *held : T();
}

LuaMatch matchNullable(lua_State* state, int slot, LuaType type) {
    return LuaStack::isNil(state, slot) ? LuaMatch::Loose : LuaStack::matchType(state, slot, type);
}

}  // namespace

LuaHandle::LuaHandle(lua_State* state, int slot) {
    // Nil and a missing argument make a null handle, with no reference taken.
    if (!lua_isnoneornil(state, slot)) reference_ = std::make_shared<const LuaReference>(state, slot);
}

bool LuaHandle::isValid() const {
    return reference_ && reference_->interpreter().isOpen();
}

void LuaHandle::push(lua_State* state) const {
    if (!isValid()) return lua_pushnil(state);
    // A reference means something only in the interpreter that made it; pushed elsewhere it could
    // name another value.
    if (&reference_->interpreter() != &LuaInterpreter::of(state))
        throw Error("The value belongs to another interpreter");
    reference_->push(state);
}

bool operator==(const LuaHandle& a, const LuaHandle& b) {
    // Copies of one handle share the reference, and two null handles are equal as well.
    if (a.reference_ == b.reference_) return true;
    if (!a.isValid() || !b.isValid() || &a.reference_->interpreter() != &b.reference_->interpreter()) return false;
    // Two references can be made separately to one table, so the values themselves are compared.
    // The raw comparison runs no `__eq`.
    const LuaScope scope(a.reference_->interpreter());
    a.reference_->push(scope.state());
    b.reference_->push(scope.state());
    return lua_rawequal(scope.state(), -1, -2);
}

const LuaReference& LuaHandle::reference(std::string_view use) const {
    // `use` completes the message, as in "Cannot call a Lua function: the value is missing".
    if (isValid()) return *reference_;
    throw LuaError(
        fmt::format("Cannot {}: {}", use, reference_ ? "its interpreter is closed" : "the value is missing"));
}

void LuaHandle::read(LuaStack::Reader reader, void* target) const {
    const LuaScope scope(reference("read a Lua value").interpreter());
    reference_->push(scope.state());
    try {
        reader(scope.state(), scope.firstSlot(), target);
    } catch (const LuaMismatch& mismatch) {
        // A `LuaMismatch` must not leave here: `describeFailure` would take its slot for an
        // argument of whichever bound function is running.
        throw Error(fmt::format("Lua value: {}", mismatch.what()));
    }
}

LuaResults LuaFunction::callWith(std::initializer_list<LuaArgument> arguments) const {
    // A function whose interpreter has closed gives no results, quietly; a null one still throws
    // below. `callAndRead` throws for both, as it has to fill its target.
    if (!isNull() && !isValid()) return {};
    const LuaReference& function = reference("call a Lua function");
    LuaScope scope(function.interpreter());
    function.push(scope.state());
    pushArguments(scope.state(), arguments);
    return scope.callForResults();
}

void LuaFunction::callAndRead(std::initializer_list<LuaArgument> arguments, LuaStack::Reader reader,
                              void* target) const {
    const LuaReference& function = reference("call a Lua function");
    LuaScope scope(function.interpreter());
    function.push(scope.state());
    pushArguments(scope.state(), arguments);
    // Asks for exactly one result, which Lua pads with nil, so the first slot holds something to
    // read even if the function returns nothing.
    scope.call(1);
    try {
        reader(scope.state(), scope.firstSlot(), target);
    } catch (const LuaMismatch& mismatch) {
        throw Error(fmt::format("Result of a Lua function: {}", mismatch.what()));
    }
}

void LuaTable::set(const LuaArgument& key, const LuaArgument& value) const {
    const LuaReference& table = reference("write to a Lua table");
    LuaScope scope(table.interpreter());
    // The assignment runs as a call, so that `__newindex` and errors such as a nil key stay inside
    // it. The pushes must follow the order `setField` reads: table, key, value.
    lua_pushcfunction(scope.state(), &setField);
    table.push(scope.state());
    key.push(scope.state());
    value.push(scope.state());
    scope.call(0);
}

std::int32_t LuaTable::length() const {
    const LuaReference& table = reference("measure a Lua table");
    const LuaScope scope(table.interpreter());
    table.push(scope.state());
    // Ignores `__len`. In a table with holes Lua may give any border: {1, 2, nil, 4} can measure 2
    // or 4.
    return static_cast<std::int32_t>(lua_objlen(scope.state(), -1));
}

void LuaTable::readField(const LuaArgument& key, LuaStack::Reader reader, void* target) const {
    const LuaReference& table = reference("read from a Lua table");
    LuaScope scope(table.interpreter());
    lua_State* state = scope.state();
    table.push(state);
    if (lua_getmetatable(state, -1)) {
        // Its `__index` may run a script, which needs protection.
        lua_pop(state, 1);
        // Puts the function below the table already pushed, which makes the stack function, table,
        // key, as the call needs.
        lua_pushcfunction(state, &getField);
        lua_insert(state, -2);
        key.push(state);
        scope.call(1);
    } else {
        key.push(state);
        // With no metatable, a raw read gives the same answer and cannot run a script, so the call
        // is spared.
        lua_rawget(state, -2);
    }

    try {
        reader(state, lua_gettop(state), target);
    } catch (const LuaMismatch& mismatch) {
        // The read consumed the key, so it is pushed again for the message.
        key.push(state);
        throw Error(
            fmt::format("Lua field '{}': {}", LuaVariant(state, lua_gettop(state)).toString(), mismatch.what()));
    }
}

LuaVariant::LuaVariant(lua_State* state, int slot) {
    switch (LuaStack::typeAt(state, slot)) {
        case LuaType::Nil: break;
        case LuaType::Boolean: value_.emplace<bool>(lua_toboolean(state, slot) != 0); break;
        case LuaType::Number: value_.emplace<double>(lua_tonumber(state, slot)); break;
        case LuaType::String: value_.emplace<std::string>(LuaStack::toString(state, slot)); break;
        case LuaType::Table: value_.emplace<LuaTable>(state, slot); break;
        case LuaType::Function: value_.emplace<LuaFunction>(state, slot); break;
        case LuaType::Other: value_.emplace<LuaHandle>(state, slot); break;
    }
}

LuaVariant::LuaVariant(LuaTable value) {
    // A null table is stored as nil, so the variant never claims to be a table without having one.
    if (!value.isNull()) value_.emplace<LuaTable>(std::move(value));
}

LuaVariant::LuaVariant(LuaFunction value) {
    if (!value.isNull()) value_.emplace<LuaFunction>(std::move(value));
}

bool LuaVariant::boolean() const {
    return require<bool>(value_, LuaType::Boolean);
}

double LuaVariant::number() const {
    return require<double>(value_, LuaType::Number);
}

const std::string& LuaVariant::string() const {
    return require<std::string>(value_, LuaType::String);
}

LuaTable LuaVariant::table() const {
    return heldOrNull<LuaTable>(value_);
}

LuaFunction LuaVariant::function() const {
    return heldOrNull<LuaFunction>(value_);
}

LuaHandle LuaVariant::handle() const {
    // Tables and functions are held under their own types, where a search for a plain `LuaHandle`
    // would miss them.
    if (type() == LuaType::Table) return table();
    if (type() == LuaType::Function) return function();
    return heldOrNull<LuaHandle>(value_);
}

std::string LuaVariant::toString() const {
    switch (type()) {
        case LuaType::Boolean: return boolean() ? "true" : "false";
        // Fourteen digits, as Lua 5.1 prints numbers: 3.0 reads "3", and 0.1 + 0.2 reads "0.3".
        case LuaType::Number: return fmt::format("{:.14g}", number());
        case LuaType::String: return string();
        default: return std::string(nameOf(type()));
    }
}

void LuaVariant::push(lua_State* state) const {
    switch (type()) {
        case LuaType::Boolean: return lua_pushboolean(state, boolean());
        case LuaType::Number: return lua_pushnumber(state, number());
        case LuaType::String: return LuaStack::pushString(state, string());
        // Nil comes this way too: its handle is null, and a null handle pushes nil.
        default: return handle().push(state);
    }
}

LuaMatch LuaConvert<LuaTable>::match(lua_State* state, int slot) {
    return matchNullable(state, slot, LuaType::Table);
}

LuaTable LuaConvert<LuaTable>::get(lua_State* state, int slot) {
    // Nil passes this check and becomes a null table.
    if (match(state, slot) == LuaMatch::None) LuaStack::throwMismatch(state, slot, "table");
    return {state, slot};
}

LuaMatch LuaConvert<LuaFunction>::match(lua_State* state, int slot) {
    return matchNullable(state, slot, LuaType::Function);
}

LuaFunction LuaConvert<LuaFunction>::get(lua_State* state, int slot) {
    if (match(state, slot) == LuaMatch::None) LuaStack::throwMismatch(state, slot, "function");
    return {state, slot};
}

void LuaConvert<LuaResults>::push(lua_State* state, const LuaResults& values) {
    if (values.empty()) return lua_pushnil(state);
    // The cast selects the converter for vectors, which makes a table. Without it the call would
    // find this very function again and never end.
    LuaStack::push(state, static_cast<const std::vector<LuaVariant>&>(values));
}

LuaVarargs LuaConvert<LuaVarargs>::get(lua_State* state, int slot) {
    LuaVarargs values;
    // Takes everything from `slot` to the top: from slot 3 with five on the stack, three values.
    // Past the top it takes none.
    for (; slot <= lua_gettop(state); ++slot) values.emplace_back(state, slot);
    return values;
}

void LuaConvert<LuaVarargs>::push(lua_State* state, const LuaVarargs& values) {
    // The values go out one by one and not as a table, so their number can exceed the slots Lua
    // guarantees.
    reserveSlots(state, values.size());
    for (const LuaVariant& value : values) value.push(state);
}

}  // namespace Engine
