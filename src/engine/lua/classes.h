/// The classes bound in one interpreter, and the Lua values that stand for their instances.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/lua/binder.h"
#include "engine/scene/object.h"

namespace Engine {

/// A function with all its overloads.
struct LuaMember {
    const LuaClass* owner = nullptr;
    std::string name;
    bool isMethod = false;
    std::vector<LuaCallable> overloads;
};

struct LuaProperty {
    const LuaClass* owner = nullptr;
    bool isStatic = false;
    LuaCallable getter;
    LuaCallable setter;
};

/// A bound class, enumeration or table of functions. The `int`s are registry slots.
class LuaClass {
public:
    bool derivesFrom(const LuaClass& other) const;

    lua_State* state = nullptr;
    std::string name;
    LuaClassTraits traits;
    LuaClass* base = nullptr;
    bool isValue = false;

    /// By name: a function, a constant, or a light pointer to a `LuaProperty`. It falls back on the base's.
    int members = LUA_NOREF;
    /// What scripts see under the class's name; none for a class that is only known as a base or a result.
    int table = LUA_NOREF;
    int instanceMetatable = LUA_NOREF;

    std::deque<LuaMember> functions;
    std::deque<LuaProperty> properties;
    LuaMember constructors;
    std::vector<std::int64_t> enumerators;
};

/// The head of every instance's memory. A value's bytes follow it.
struct alignas(8) LuaBox {
    /// Null for any other Lua value.
    static LuaBox* at(lua_State* state, int slot);

    const void* seal;  // tells a box from the memory of other libraries
    LuaClass* type;
    void* instance;  // null for an `Object`
};

/// The box of every class that is not a value.
struct LuaOwningBox : LuaBox {
    Ref<Object> object;
    std::shared_ptr<const void> owner;
};

class LuaClasses {
public:
    explicit LuaClasses(lua_State* state);

    LuaClass& declareTable(std::string_view name);
    LuaClass& declare(std::string_view name, const LuaClassTraits& traits, bool isValue);

    LuaClass* find(const std::type_info& type);
    /// A class that nobody bound still crosses, as a value without members.
    LuaClass& findOrAdd(const std::type_info& type);
    /// The most derived bound class that the object is of.
    LuaClass& classOf(const Object& object);

    /// The registry slot of the weak table that gives each instance's Lua value by its address.
    int instances() const { return instances_; }

private:
    LuaClass& add(std::string name);
    LuaClass& adopt(const LuaClassTraits& traits);
    void setTraits(LuaClass& target, const LuaClassTraits& traits);
    void publish(LuaClass& target, std::string_view name);

    lua_State* state_;
    int instances_;
    std::deque<LuaClass> all_;
    std::unordered_map<std::string, LuaClass*> byName_;
    std::unordered_map<std::type_index, LuaClass*> byType_;
    // Hashing a `type_index` reads the whole name, which is too slow for every value pushed.
    std::unordered_map<const std::type_info*, LuaClass*> byTypeAddress_;
    std::unordered_map<const std::type_info*, LuaClass*> objectClasses_;
};

/// The C functions behind bound members, and the metatables made of them.
namespace LuaDispatch {

/// Pushes the function that calls `member`.
void pushFunction(lua_State* state, LuaMember& member);
/// The member behind a function that `pushFunction` made; null for any other value.
LuaMember* memberAt(lua_State* state, int slot);
void pushInstanceMetatable(lua_State* state, LuaClass& type);
void pushClassMetatable(lua_State* state, LuaClass& type);

}  // namespace LuaDispatch

/// "number", "Engine.Transform" or "destroyed Engine.Transform", for errors.
std::string describeLuaValue(lua_State* state, int slot);

}  // namespace Engine
