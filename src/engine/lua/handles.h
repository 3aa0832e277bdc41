/// Lua values as C++ code holds them. Handles are cheap to copy and may outlive their interpreter.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/lua/convert.h"

namespace Engine {

class LuaReference;
class LuaVariant;
struct LuaResults;

/// Any C++ value on its way into Lua. It only borrows the value, so it is for parameters and never for storage.
class LuaArgument {
public:
    template <class T>
    LuaArgument(const T& value)  // NOLINT(google-explicit-constructor)
        : value_(std::addressof(value)), push_(&pushAs<T>) {}

    void push(lua_State* state) const { push_(state, value_); }

private:
    template <class T>
    static void pushAs(lua_State* state, const void* value) {
        LuaStack::push(state, *static_cast<const T*>(value));
    }

    const void* value_;
    void (*push_)(lua_State*, const void*);
};

/// Keeps one Lua value alive. Nil arrives as a null handle. Two handles are equal when they hold the same value.
class LuaHandle {
public:
    LuaHandle() = default;
    LuaHandle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    LuaHandle(lua_State* state, int slot);

    bool isNull() const { return reference_ == nullptr; }
    /// False for a null handle, and once the interpreter is closed.
    bool isValid() const;
    explicit operator bool() const { return isValid(); }
    /// Makes this handle null; its copies keep the value.
    void reset() { reference_.reset(); }

    /// The value as any type that a bound function may take.
    template <class T>
    T as() const {
        std::optional<T> result;
        read(&LuaStack::readInto<T>, &result);
        return *std::move(result);
    }

    /// Pushes nil for a handle that is not valid.
    void push(lua_State* state) const;

    friend bool operator==(const LuaHandle& a, const LuaHandle& b);

protected:
    /// Throws, naming the `use`, when the handle is not valid.
    const LuaReference& reference(std::string_view use) const;

private:
    void read(LuaStack::Reader reader, void* target) const;

    std::shared_ptr<const LuaReference> reference_;
};

/// A Lua function. An error inside it is thrown as a `LuaError`, and so is the call of a null handle.
class LuaFunction : public LuaHandle {
public:
    using LuaHandle::LuaHandle;

    /// Calls nothing, and gives no results, once the interpreter is closed.
    template <class... Arguments>
    LuaResults call(const Arguments&... arguments) const;
    LuaResults callWith(std::initializer_list<LuaArgument> arguments) const;

    /// The first result as a `T`; throws when it is something else or the interpreter is closed.
    template <class T, class... Arguments>
    T callAs(const Arguments&... arguments) const {
        std::optional<T> result;
        callAndRead({LuaArgument(arguments)...}, &LuaStack::readInto<T>, &result);
        return *std::move(result);
    }

private:
    void callAndRead(std::initializer_list<LuaArgument> arguments, LuaStack::Reader reader, void* target) const;
};

/// A Lua table, read and written as a script would, metamethods included. Using one that is not valid throws.
class LuaTable : public LuaHandle {
public:
    using LuaHandle::LuaHandle;

    /// `get("Name")`, `get<int>(1)`, `get<LuaFunction>("OnStop")`. A value of another type throws, naming the key.
    template <class T = LuaVariant>
    T get(const LuaArgument& key) const {
        std::optional<T> result;
        readField(key, &LuaStack::readInto<T>, &result);
        return *std::move(result);
    }
    void set(const LuaArgument& key, const LuaArgument& value) const;
    /// What the length operator gives.
    std::int32_t length() const;

private:
    void readField(const LuaArgument& key, LuaStack::Reader reader, void* target) const;
};

/// A Lua value of any type. Nil, booleans, numbers and strings are copies; everything else is held by a handle.
class LuaVariant {
public:
    LuaVariant() = default;
    LuaVariant(lua_State* state, int slot);
    explicit LuaVariant(bool value) : value_(value) {}
    explicit LuaVariant(double value) : value_(value) {}
    explicit LuaVariant(std::int32_t value) : value_(static_cast<double>(value)) {}
    explicit LuaVariant(std::string value) : value_(std::move(value)) {}
    explicit LuaVariant(const char* value) : value_(std::string(value)) {}
    explicit LuaVariant(LuaTable value);
    explicit LuaVariant(LuaFunction value);

    LuaType type() const { return static_cast<LuaType>(value_.index()); }
    bool isNil() const { return type() == LuaType::Nil; }

    // These throw when the value is of another type.
    bool boolean() const;
    double number() const;
    const std::string& string() const;

    // These give a null handle when the value is of another type.
    LuaTable table() const;
    LuaFunction function() const;
    /// Any value that is not a copy; `handle().as<SceneObject*>()` gives a bound object.
    LuaHandle handle() const;

    /// The text that `tostring` gives for a copied value, and the name of the type for the others.
    std::string toString() const;
    void push(lua_State* state) const;

    friend bool operator==(const LuaVariant&, const LuaVariant&) = default;

private:
    // In the order of `LuaType`.
    std::variant<std::monostate, bool, double, std::string, LuaTable, LuaFunction, LuaHandle> value_;
};

/// What a call returned; empty when nothing was called or returned. Scripts see an array, or nil when it is empty.
struct LuaResults : std::vector<LuaVariant> {
    using vector::vector;
};

/// Any number of values. As a bound function's last parameter it takes the remaining arguments; as an argument of a
/// call, or a bound function's result, it is spread out.
struct LuaVarargs : std::vector<LuaVariant> {
    using vector::vector;
};

/// An error raised inside Lua.
class LuaError : public Error {
public:
    /// `report` is the message, followed by the script's traceback when there is one.
    explicit LuaError(std::string_view report);
    std::string_view stackTrace() const override { return traceback_; }

private:
    std::string traceback_;
};

template <class... Arguments>
LuaResults LuaFunction::call(const Arguments&... arguments) const {
    return callWith({LuaArgument(arguments)...});
}

template <>
struct LuaConvert<LuaTable> {
    static LuaMatch match(lua_State* state, int slot);
    static std::string kind(lua_State*) { return "table"; }
    static LuaTable get(lua_State* state, int slot);
    static void push(lua_State* state, const LuaTable& value) { value.push(state); }
};

template <>
struct LuaConvert<LuaFunction> {
    static LuaMatch match(lua_State* state, int slot);
    static std::string kind(lua_State*) { return "function"; }
    static LuaFunction get(lua_State* state, int slot);
    static void push(lua_State* state, const LuaFunction& value) { value.push(state); }
};

template <>
struct LuaConvert<LuaHandle> {
    static LuaMatch match(lua_State*, int) { return LuaMatch::Loose; }
    static std::string kind(lua_State*) { return "any"; }
    static LuaHandle get(lua_State* state, int slot) { return {state, slot}; }
    static void push(lua_State* state, const LuaHandle& value) { value.push(state); }
};

template <>
struct LuaConvert<LuaVariant> {
    static LuaMatch match(lua_State*, int) { return LuaMatch::Loose; }
    static std::string kind(lua_State*) { return "any"; }
    static LuaVariant get(lua_State* state, int slot) { return {state, slot}; }
    static void push(lua_State* state, const LuaVariant& value) { value.push(state); }
};

template <>
struct LuaConvert<LuaResults> {
    static void push(lua_State* state, const LuaResults& values);
};

template <>
struct LuaConvert<LuaVarargs> {
    static LuaMatch match(lua_State*, int) { return LuaMatch::Loose; }
    static std::string kind(lua_State*) { return "..."; }
    static LuaVarargs get(lua_State* state, int slot);
    static void push(lua_State* state, const LuaVarargs& values);
};

}  // namespace Engine
