// Objects, shared instances and values as Lua's userdata.
#include <new>

#include "engine/lua/classes.h"
#include "engine/lua/interpreter.h"
#include "engine/scene/asset.h"
#include "engine/scene/type_info.h"

namespace Engine {
namespace {

// Only its address counts: a box made here carries a pointer to it, and `LuaBox::at` tells boxes
// from other userdata by that pointer.
constexpr char kSeal = 0;

LuaClasses& classesOf(lua_State* state) {
    return LuaInterpreter::of(state).classes();
}

// An object's box has a null `instance`, while shared instances and values always set it. The cast
// rests on this test, because a value's box is allocated as a plain `LuaBox` and has no `object`
// or `owner` to read.
LuaOwningBox* objectBoxAt(lua_State* state, int slot) {
    LuaBox* box = LuaBox::at(state, slot);
    return box && !box->instance ? static_cast<LuaOwningBox*>(box) : nullptr;
}

/// The quick test; it misses the bases that a binding skips.
bool isBoundAs(const LuaClass* type, const std::type_info& wanted) {
    // Compares the addresses of the type descriptions, so a false answer is not final: for a
    // living object the callers go on to ask `isOfType`.
    for (; type; type = type->base)
        if (type->traits.type == &wanted) return true;
    return false;
}

/// The part of a plain instance that is of the wanted type, if any.
void* partOf(const LuaBox* box, const std::type_info& wanted) {
    if (!box || !box->instance) return nullptr;
    void* part = box->instance;
    // Each step up lets `toBase` adjust the pointer, since a base may lie at another address than
    // the derived part. For a box of C, bound over B over A, asking for A converts twice, and
    // asking for C returns the instance untouched.
    for (const LuaClass* type = box->type; *type->traits.type != wanted; type = type->base) {
        if (!type->base) return nullptr;
        part = type->traits.toBase(part);
    }
    return part;
}

// Expects the userdata on top of the stack and leaves it there.
void setMetatable(lua_State* state, const LuaClass& type) {
    lua_rawgeti(state, LUA_REGISTRYINDEX, type.instanceMetatable);
    lua_setmetatable(state, -2);
}

/// Pushes the value that was last made for this address, or nil.
LuaOwningBox* pushKnown(lua_State* state, const void* address) {
    // One value is left on the stack, found or not. For nil `lua_touserdata` gives null, and
    // `replaceByNew` counts on that nil being there to pop.
    lua_rawgeti(state, LUA_REGISTRYINDEX, classesOf(state).instances());
    lua_pushlightuserdata(state, const_cast<void*>(address));
    lua_rawget(state, -2);
    lua_remove(state, -2);
    return static_cast<LuaOwningBox*>(lua_touserdata(state, -1));
}

/// Replaces what `pushKnown` pushed by a new box for that address.
LuaOwningBox& replaceByNew(lua_State* state, const void* address, LuaClass& type, const void* instance) {
    lua_pop(state, 1);
    auto* box =
        new (lua_newuserdata(state, sizeof(LuaOwningBox))) LuaOwningBox{{&kSeal, &type, const_cast<void*>(instance)}};
    // The box is constructed before it gets its metatable, so nothing that the metatable defines
    // can meet raw memory.
    setMetatable(state, type);
    lua_rawgeti(state, LUA_REGISTRYINDEX, classesOf(state).instances());
    lua_pushlightuserdata(state, const_cast<void*>(address));
    // The stack holds box, table and key here, so -3 is the box; after this push -3 is the table.
    // The entry overwrites an older box of the same address, and the new box stays on top.
    lua_pushvalue(state, -3);
    lua_rawset(state, -3);
    lua_pop(state, 1);
    return *box;
}

[[noreturn]] void throwNotA(lua_State* state, int slot, const std::type_info& type) {
    LuaStack::throwMismatch(state, slot, LuaStack::className(state, type));
}

}  // namespace

LuaBox* LuaBox::at(lua_State* state, int slot) {
    auto* box = static_cast<LuaBox*>(lua_touserdata(state, slot));
    // The size is checked before the seal is read: light userdata has length 0 and foreign
    // userdata may be shorter than a box.
    return box && lua_objlen(state, slot) >= sizeof(LuaBox) && box->seal == &kSeal ? box : nullptr;
}

std::string LuaStack::className(lua_State* state, const std::type_info& type, std::string_view unbound) {
    const LuaClass* bound = classesOf(state).find(type);
    if (bound) return bound->name;
    return unbound.empty() ? Types::nameOf(type) : std::string(unbound);
}

std::string describeLuaValue(lua_State* state, int slot) {
    const LuaBox* box = LuaBox::at(state, slot);
    if (!box) return luaL_typename(state, slot);
    return LuaStack::isDestroyedObject(state, slot) ? "destroyed " + box->type->name : box->type->name;
}

LuaMatch LuaStack::matchObject(lua_State* state, int slot, const std::type_info& type, ObjectTest isOfType) {
    const LuaOwningBox* box = objectBoxAt(state, slot);
    if (!box) return LuaMatch::None;
    // Neither this test nor the one by bound classes looks at the object itself, so a destroyed
    // one still matches, and `toObject` can then say that it was destroyed.
    if (*box->type->traits.type == type) return LuaMatch::Exact;
    if (isBoundAs(box->type, type) || (box->object && isOfType(*box->object))) return LuaMatch::Good;
    return LuaMatch::None;
}

LuaMatch LuaStack::matchInstance(lua_State* state, int slot, const std::type_info& type) {
    const LuaBox* box = LuaBox::at(state, slot);
    if (!partOf(box, type)) return LuaMatch::None;
    return *box->type->traits.type == type ? LuaMatch::Exact : LuaMatch::Good;
}

Object& LuaStack::toObject(lua_State* state, int slot, const std::type_info& type, ObjectTest isOfType) {
    const LuaOwningBox* box = objectBoxAt(state, slot);
    Object* object = box ? box->object.get() : nullptr;
    if (object && (isBoundAs(box->type, type) || isOfType(*object))) return *object;
    // Comes before the type mismatch: a destroyed object is reported as destroyed, whatever type
    // was wanted.
    if (box && !object) throw LuaMismatch(slot, "the " + box->type->name + " has been destroyed");
    throwNotA(state, slot, type);
}

bool LuaStack::isDestroyedObject(lua_State* state, int slot) {
    const LuaOwningBox* box = objectBoxAt(state, slot);
    return box && !box->object;
}

void* LuaStack::toInstance(lua_State* state, int slot, const std::type_info& type) {
    if (void* part = partOf(LuaBox::at(state, slot), type)) return part;
    throwNotA(state, slot, type);
}

std::shared_ptr<void> LuaStack::toSharedInstance(lua_State* state, int slot, const std::type_info& type) {
    // Throws unless the slot holds a fitting instance, so the box read next is never null.
    void* part = toInstance(state, slot, type);
    const LuaBox& box = *LuaBox::at(state, slot);
    // Must precede the cast below, as a value's box has no owner.
    if (box.type->isValue) throw LuaMismatch(slot, "a " + box.type->name + " is a value and cannot be shared");
    // The result shares ownership with the box's owner but points at the converted part.
    return {static_cast<const LuaOwningBox&>(box).owner, part};
}

void LuaStack::pushObject(lua_State* state, const Object* object, bool share) {
    if (!object || !object->isAlive()) return lua_pushnil(state);
    // An object that is pushed again gives the same userdata, so scripts can compare objects for
    // equality.
    LuaOwningBox* box = pushKnown(state, object);
    // A destroyed object's value stays behind when another object gets its address.
    if (!box || box->object != object) {
        box = &replaceByNew(state, object, classesOf(state).classOf(*object), nullptr);
        box->object = const_cast<Object*>(object);
        share = share || dynamic_cast<const Asset*>(object);
    }
    // Sharing is only ever added: a later push without `share` leaves the owner as it is. An
    // object that no shared pointer holds gives an empty owner here, not an exception.
    if (share) box->owner = object->weak_from_this().lock();
}

bool LuaStack::pushIfValue(lua_State* state, const std::type_info& type, const void* instance) {
    LuaClass* bound = classesOf(state).find(type);
    if (!bound || !bound->isValue) return false;
    // The header and the copied value lie in one block, the value right behind the header. Each
    // push makes a new copy, and no table remembers it.
    auto* box = static_cast<LuaBox*>(lua_newuserdata(state, sizeof(LuaBox) + bound->traits.size));
    new (box) LuaBox{&kSeal, bound, bound->traits.copy(box + 1, instance)};
    setMetatable(state, *bound);
    return true;
}

void LuaStack::pushShared(lua_State* state, std::shared_ptr<const void> instance, const std::type_info& type,
                          const void* whole, const std::type_info& wholeType) {
    if (pushIfValue(state, type, instance.get())) return;
    // When the complete object's class is bound, the box takes that class and the complete
    // address; otherwise it takes the class and address of the part that was passed.
    LuaClass* wholeClass = classesOf(state).find(wholeType);
    LuaClass& bound = wholeClass ? *wholeClass : classesOf(state).findOrAdd(type);

    const LuaOwningBox* known = pushKnown(state, whole);
    // A known box is kept if its class is at least as derived as the one needed. With the whole
    // type unbound, an instance pushed first as Derived and then as Base keeps its box; in the
    // other order Derived gets a new one.
    if (known && known->instance && known->type->derivesFrom(bound)) return;
    LuaOwningBox& box = replaceByNew(state, whole, bound, wholeClass ? whole : instance.get());
    box.owner = std::move(instance);
}

}  // namespace Engine
