/*
 * Keeps a record for each C++ class known to an interpreter and builds the Lua tables through
 * which scripts reach it. `declare` and `declareTable` find or make the record and publish it
 * under a global name; the `LuaClassEditor` methods then fill it with members. A class may be met
 * first as a base or a result and be published later, in the same record. Records, functions and
 * properties are held in deques, because other records and Lua values keep their addresses.
 */
#include "engine/lua/classes.h"

#include "engine/core/text.h"
#include "engine/lua/interpreter.h"
#include "engine/scene/type_info.h"

namespace Engine {
namespace {

void pushSlot(lua_State* state, int registrySlot) {
    lua_rawgeti(state, LUA_REGISTRYINDEX, registrySlot);
}

/// Stores the value on top in the table of a registry slot, and leaves it on top.
void storeIn(lua_State* state, int registrySlot, std::string_view name) {
    pushSlot(state, registrySlot);
    LuaStack::pushString(state, name);
    lua_pushvalue(state, -3);
    // The stack is now value, table, name, value. A raw write ignores any metatable that the table
    // has.
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

/// Replaces the table on top by its subtable, which is made when missing.
void enterTable(lua_State* state, std::string_view name) {
    LuaStack::pushString(state, name);
    lua_rawget(state, -2);
    // A step that holds something other than a table is replaced as well.
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        lua_newtable(state);
        LuaStack::pushString(state, name);
        lua_pushvalue(state, -2);
        // The parent lies below the new table, the name and the copy, hence -4.
        lua_rawset(state, -4);
    }
    lua_remove(state, -2);
}

LuaMember* findOwnFunction(const LuaClass& owner, std::string_view name) {
    pushSlot(owner.state, owner.members);
    LuaStack::pushString(owner.state, name);
    // A raw read does not fall back on the base, so an overload added to a derived class never
    // lands in the base's function.
    lua_rawget(owner.state, -2);
    LuaMember* member = LuaDispatch::memberAt(owner.state, -1);
    lua_pop(owner.state, 2);
    return member;
}

void addOverload(LuaClass& owner, std::string_view name, bool isMethod, const LuaCallable& callable) {
    if (LuaMember* known = findOwnFunction(owner, name)) return known->overloads.push_back(callable);

    // A derived class that binds a name of its base gets a member of its own here, which hides the
    // base's overloads.
    LuaMember& member = owner.functions.emplace_back(LuaMember{&owner, std::string(name), isMethod, {callable}});
    LuaDispatch::pushFunction(owner.state, member);
    storeIn(owner.state, owner.members, name);
    // In the class's own table a function is found without a metamethod.
    storeIn(owner.state, name.starts_with("__") ? owner.instanceMetatable : owner.table, name);
    lua_pop(owner.state, 1);
}

}  // namespace

// A class counts as derived from itself.
bool LuaClass::derivesFrom(const LuaClass& other) const {
    return this == &other || (base && base->derivesFrom(other));
}

LuaClasses::LuaClasses(lua_State* state) : state_(state) {
    lua_newtable(state);
    lua_createtable(state, 0, 1);
    lua_pushliteral(state, "v");
    // With weak values, an entry does not keep its instance's Lua value from being collected.
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
    instances_ = luaL_ref(state, LUA_REGISTRYINDEX);
}

LuaClass& LuaClasses::declareTable(std::string_view name) {
    if (const auto known = byName_.find(std::string(name)); known != byName_.end()) return *known->second;
    LuaClass& made = add(std::string(name));
    publish(made, name);
    return made;
}

LuaClass& LuaClasses::declare(std::string_view name, const LuaClassTraits& traits, bool isValue) {
    // Looks by type first, because the class may already be known as another's base.
    LuaClass* target = find(*traits.type);
    if (!target)
        target = &declareTable(name);
    else if (target->table == LUA_NOREF)
        publish(*target, name);
    // With `Door` bound as "Tarvik.Door", this refuses `Door` under a second name and also another
    // class under "Tarvik.Door". A plain table has no type yet, so a class may take it over.
    if (target->name != name || (target->traits.type && *target->traits.type != *traits.type))
        throw Error("Cannot bind {} as {}: the class or the name is bound already", Types::nameOf(*traits.type), name);

    // A room that only adds members need not repeat the base, and must not undo it.
    if (!target->base || (traits.base && adopt(*traits.base).derivesFrom(*target->base))) setTraits(*target, traits);
    // Once a value, a class stays one, even if a later call passes false. Values have no
    // destructor, so their metatable needs no finalizer.
    if (isValue && !target->isValue) {
        target->isValue = true;
        lua_pushnil(state_);
        storeIn(state_, target->instanceMetatable, "__gc");
        lua_pop(state_, 1);
    }
    // The new class may be a closer match for objects whose class was looked up before.
    objectClasses_.clear();
    return *target;
}

LuaClass* LuaClasses::find(const std::type_info& type) {
    if (const auto known = byTypeAddress_.find(&type); known != byTypeAddress_.end()) return known->second;
    const auto known = byType_.find(type);
    // A type may have several `type_info` addresses, so the answer is remembered for this one. A
    // miss is not, since the class may be added later.
    return known == byType_.end() ? nullptr : byTypeAddress_[&type] = known->second;
}

LuaClass& LuaClasses::findOrAdd(const std::type_info& type) {
    // With no base in these traits, a later `declare` can still fill in the full ones.
    return adopt({.type = &type});
}

LuaClass& LuaClasses::classOf(const Object& object) {
    if (const auto known = objectClasses_.find(&typeid(object)); known != objectClasses_.end()) return *known->second;

    LuaClass* best = find(typeid(object));
    if (!best) {
        best = &adopt(LuaDetail::traitsOf<Object>());
        // A candidate must derive from the best so far, so the order does not matter: after `Door`
        // is chosen, its base `Component` no longer qualifies.
        for (LuaClass& candidate : all_)
            if (candidate.traits.isOfType && candidate.derivesFrom(*best) && candidate.traits.isOfType(object))
                best = &candidate;
    }
    objectClasses_[&typeid(object)] = best;
    return *best;
}

LuaClass& LuaClasses::add(std::string name) {
    LuaClass& made = all_.emplace_back();
    made.state = state_;
    made.name = std::move(name);
    made.constructors.owner = &made;
    lua_newtable(state_);
    made.members = luaL_ref(state_, LUA_REGISTRYINDEX);
    LuaDispatch::pushInstanceMetatable(state_, made);
    made.instanceMetatable = luaL_ref(state_, LUA_REGISTRYINDEX);
    return made;
}

LuaClass& LuaClasses::adopt(const LuaClassTraits& traits) {
    if (LuaClass* known = find(*traits.type)) return *known;
    // This may run while a value is being pushed, when little of the Lua stack may be left.
    reserveSlots(state_, LUA_MINSTACK);
    LuaClass& made = add(Types::nameOf(*traits.type));
    setTraits(made, traits);
    return made;
}

void LuaClasses::setTraits(LuaClass& target, const LuaClassTraits& traits) {
    target.traits = traits;
    byType_[*traits.type] = &target;
    if (!traits.base) return;

    // This recurses up the chain, adding bases that nobody has bound.
    target.base = &adopt(*traits.base);
    pushSlot(state_, target.members);
    lua_createtable(state_, 0, 1);
    pushSlot(state_, target.base->members);
    // `__index` is followed from table to table, so a name missing here is sought in each base in
    // turn.
    lua_setfield(state_, -2, "__index");
    lua_setmetatable(state_, -2);
    lua_pop(state_, 1);
}

void LuaClasses::publish(LuaClass& target, std::string_view name) {
    // Claims the name before any global table is touched.
    if (!byName_.emplace(name, &target).second) throw Error("Cannot bind {}: the name is bound already", name);
    target.name = name;
    lua_pushvalue(state_, LUA_GLOBALSINDEX);
    // For "Tarvik.Door" this goes from the globals to `Tarvik` and then `Door`, leaving only the
    // last on the stack.
    for (const std::string_view step : split(name, '.')) enterTable(state_, step);
    LuaDispatch::pushClassMetatable(state_, target);
    lua_setmetatable(state_, -2);
    target.table = luaL_ref(state_, LUA_REGISTRYINDEX);
}

void LuaClassEditor::addMethod(std::string_view name, const LuaCallable& callable) {
    addOverload(*class_, name, true, callable);
}

void LuaClassEditor::addFunction(std::string_view name, const LuaCallable& callable) {
    addOverload(*class_, name, false, callable);
}

void LuaClassEditor::addConstructor(const LuaCallable& callable) {
    class_->constructors.overloads.push_back(callable);
}

void LuaClassEditor::addProperty(std::string_view name, bool isStatic, const LuaCallable& getter,
                                 const LuaCallable& setter) {
    // The pointer goes into `members` alone. In the class's own table scripts would find the bare
    // pointer instead of having the getter called.
    lua_pushlightuserdata(class_->state,
                          &class_->properties.emplace_back(LuaProperty{class_, isStatic, getter, setter}));
    storeIn(class_->state, class_->members, name);
    lua_pop(class_->state, 1);
}

void LuaClassEditor::addConstant(std::string_view name, const LuaArgument& value) {
    value.push(class_->state);
    storeIn(class_->state, class_->members, name);
    lua_pop(class_->state, 1);
}

void LuaClassEditor::addEnumerator(std::string_view name, std::int64_t value) {
    // Kept in addition to the named constant, so the values can be gone through without their
    // names.
    class_->enumerators.push_back(value);
    addConstant(name, value);
}

}  // namespace Engine
