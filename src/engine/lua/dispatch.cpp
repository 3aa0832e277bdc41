// Every road from a script into C++. Functions that raise a Lua error directly have no local with a destructor.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/lua/classes.h"
#include "engine/lua/interpreter.h"

namespace Engine {
namespace {

// Nothing checks the type: upvalue 1 is a `LuaMember` for `callFunction` but a `LuaClass` for the
// metamethods, and the caller has to name the right one.
template <class T>
T& upvalue(lua_State* state, int number) {
    return *static_cast<T*>(lua_touserdata(state, lua_upvalueindex(number)));
}

/// How well the arguments suit: 0 for not at all. Taking every argument given outranks leaving some out.
int score(lua_State* state, const LuaSignature& signature, int given) {
    if (given > signature.count && !signature.takesMore) return 0;
    constexpr int kSameCountBonus = 1000;
    // The base of 1 lets a form whose arguments earn no points still beat the starting best of 0.
    // With two arguments, a form of exactly two begins at 1000, and one with a third, optional
    // parameter at 1.
    int total = given == signature.count && !signature.takesMore ? kSameCountBonus : 1;
    for (int i = 0; i < signature.count; ++i) {
        // Parameters past the last argument are tested too, so leaving out one that does not
        // accept nothing rules the form out. They add no points.
        const LuaMatch match = signature.parameters[i](state, i + 1);
        if (match == LuaMatch::None) return 0;
        if (i < given) total += static_cast<int>(match);
    }
    return total;
}

/// "(number, table, function)", as a script would call it: without the instance of a method.
std::string describeForm(lua_State* state, const LuaSignature& signature, bool isMethod) {
    // A raw function has no list of kinds, as it reads the stack itself.
    if (!signature.kinds) return "(...)";
    std::vector<std::string> kinds;
    for (int i = isMethod ? 1 : 0; i < signature.count; ++i) kinds.push_back(signature.kinds[i](state));
    return fmt::format("({})", fmt::join(kinds, ", "));
}

/// Each form once, in the order they were bound; several bindings may read the same to a script.
std::string describeForms(lua_State* state, const LuaMember& member) {
    std::vector<std::string> forms;
    for (const LuaCallable& overload : member.overloads) {
        std::string form = describeForm(state, *overload.signature, member.isMethod);
        if (std::ranges::find(forms, form) == forms.end()) forms.push_back(std::move(form));
    }
    if (forms.size() == 1) return forms.front();
    // Needs at least one form, which `throwNoOverload` has made sure of. Three forms read "(a),
    // (b) or (c)".
    const std::string last = std::move(forms.back());
    forms.pop_back();
    return fmt::format("{} or {}", fmt::join(forms, ", "), last);
}

[[noreturn]] void throwNoOverload(lua_State* state, const LuaMember& member, int given) {
    if (member.overloads.empty()) throw Error("it cannot be constructed");
    // A method called with a dot in place of a colon has no instance in slot 1. That is reported
    // first, before the remaining arguments are described from slot 2 on.
    if (member.isMethod && !LuaBox::at(state, 1)) LuaStack::throwMismatch(state, 1, member.owner->name);
    std::vector<std::string> kinds;
    for (int slot = member.isMethod ? 2 : 1; slot <= given; ++slot) kinds.push_back(describeLuaValue(state, slot));
    throw Error("no form of it takes ({}); it takes {}", fmt::join(kinds, ", "), describeForms(state, member));
}

const LuaCallable& choose(lua_State* state, const LuaMember& member) {
    const int given = lua_gettop(state);
    if (member.overloads.size() == 1) {
        // Reading the arguments checks them, and says more about a wrong one than a failed match could.
        const LuaCallable& only = member.overloads.front();
        // With too many arguments the only form is not returned here; it then scores 0 below and
        // the error lists what it takes.
        if (given <= only.signature->count || only.signature->takesMore) return only;
    }
    const LuaCallable* best = nullptr;
    int bestScore = 0;
    for (const LuaCallable& overload : member.overloads) {
        const int points = score(state, *overload.signature, given);
        // Equal points leave the earlier choice in place, so among equals the order of binding
        // decides.
        if (points <= bestScore) continue;
        best = &overload;
        bestScore = points;
    }
    if (!best) throwNoOverload(state, member, given);
    return *best;
}

std::string describeFailure(const LuaMember& member, const std::exception& error) {
    // An empty name stands for a constructor or a program's callback, which are reported under
    // their class alone.
    const std::string name = member.name.empty() ? member.owner->name : member.owner->name + "." + member.name;
    const auto* mismatch = dynamic_cast<const LuaMismatch*>(&error);
    if (!mismatch) return fmt::format("{}: {}", name, error.what());
    // Slots count the instance and scripts do not: for a method, slot 3 is argument 2 and slot 1
    // is self.
    const int position = mismatch->slot() - (member.isMethod ? 1 : 0);
    if (position == 0) return fmt::format("{}: self: {}", name, error.what());
    return fmt::format("{}: argument {}: {}", name, position, error.what());
}

int invoke(lua_State* state, const LuaMember& member) {
    // Choosing lies inside the guarded call as well, since it throws when no form fits. `chosen`
    // refers into `member`, so the member must stay alive and unchanged until the call is over.
    const auto call = [&] {
        const LuaCallable& chosen = choose(state, member);
        return chosen.invoke(state, chosen.target);
    };
    return runGuarded(state, call, [&](const std::exception& error) { return describeFailure(member, error); });
}

int callFunction(lua_State* state) {
    return invoke(state, upvalue<LuaMember>(state, 1));
}

// The metamethods below have the class and its members as upvalues.

int construct(lua_State* state) {
    // Lua passes the called class table as the first argument. Without this, each constructor
    // argument would sit one slot too high.
    lua_remove(state, 1);
    return invoke(state, upvalue<LuaClass>(state, 1).constructors);
}

int raiseAboutMember(lua_State* state, const char* pattern) {
    // A key that is neither string nor number has no text, so the name of its type is shown;
    // `lua_tostring` would give null.
    const char* key = lua_isstring(state, 2) ? lua_tostring(state, 2) : luaL_typename(state, 2);
    return luaL_error(state, pattern, upvalue<LuaClass>(state, 1).name.c_str(), key);
}

/// Pushes the member that slot 2 names, and gives it when it is a property.
const LuaProperty* lookUp(lua_State* state) {
    // `lua_gettable` replaces the key it uses, so it works on a copy; slot 2 is still needed for
    // messages and for the property's name.
    lua_pushvalue(state, 2);
    lua_gettable(state, lua_upvalueindex(2));
    const int type = lua_type(state, -1);
    if (type == LUA_TNIL) raiseAboutMember(state, "%s has no member '%s'");
    // A light userdata marks a property. Anything else, such as a function, is the member's value
    // itself and stays on top of the stack.
    if (type != LUA_TLIGHTUSERDATA) return nullptr;

    const auto* property = static_cast<const LuaProperty*>(lua_touserdata(state, -1));
    // A table in slot 1 means that the script went through the class and not through an instance,
    // so there is nothing for the accessor to work on.
    if (!property->isStatic && lua_istable(state, 1)) raiseAboutMember(state, "%s.%s needs an instance");
    return property;
}

/// `name` stays valid off the stack: it is a key of the members.
int access(lua_State* state, const LuaCallable& accessor, const char* name) {
    const auto describe = [&](const std::exception& error) {
        return fmt::format("{}.{}: {}", upvalue<LuaClass>(state, 1).name, name, error.what());
    };
    return runGuarded(state, [&] { return accessor.invoke(state, accessor.target); }, describe);
}

int getMember(lua_State* state) {
    const LuaProperty* property = lookUp(state);
    // For anything but a property, the 1 returns what `lookUp` left on top.
    return property ? access(state, property->getter, lua_tostring(state, 2)) : 1;
}

int setMember(lua_State* state) {
    const LuaProperty* property = lookUp(state);
    // Methods and other plain members give no property, so assigning to them ends here too.
    if (!property || !property->setter.invoke) return raiseAboutMember(state, "%s.%s is read-only");
    // Has to be read before the value takes over slot 2.
    const char* name = lua_tostring(state, 2);
    // Drops the property that `lookUp` pushed, so that the new value is on top. The setter then
    // finds its arguments as a function would: the value in slot 1 if static, else the instance in
    // 1 and the value in 2.
    lua_settop(state, 3);
    lua_replace(state, property->isStatic ? 1 : 2);
    return access(state, property->setter, name);
}

int releaseInstance(lua_State* state) {
    LuaBox* box = LuaBox::at(state, 1);
    // A value lies in Lua's own memory and has no owner to let go; the cast below holds only for
    // the other kind of box.
    if (!box || box->type->isValue) return 0;
    // Another finaliser may still reach this value; it then is no instance of anything.
    box->seal = nullptr;
    static_cast<LuaOwningBox*>(box)->owner.reset();
    return 0;
}

int describeInstance(lua_State* state) {
    return runGuarded(state, [state] {
        // The address tells two instances of the same class apart.
        LuaStack::pushString(state, fmt::format("{}: {}", describeLuaValue(state, 1), lua_topointer(state, 1)));
        return 1;
    });
}

// Expects the metatable on top and leaves it there. The order of the upvalues is fixed by their
// readers: `upvalue<LuaClass>` takes the first, and `lookUp` indexes the second. The class is held
// by address, so it must outlive the metatable.
void setMetamethod(lua_State* state, LuaClass& type, const char* name, lua_CFunction function) {
    lua_pushlightuserdata(state, &type);
    lua_rawgeti(state, LUA_REGISTRYINDEX, type.members);
    lua_pushcclosure(state, function, 2);
    lua_setfield(state, -2, name);
}

void pushMemberMetatable(lua_State* state, LuaClass& type) {
    // Room for the three entries set here and the two that an instance's metatable adds; it is a
    // size hint, not a limit.
    constexpr int kMetamethods = 5;
    lua_createtable(state, 0, kMetamethods);
    setMetamethod(state, type, "__index", &getMember);
    setMetamethod(state, type, "__newindex", &setMember);
    // Makes `getmetatable` give false and `setmetatable` fail in a script, so it can neither reach
    // `__gc` nor replace the metatable.
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");
}

/// A program's callback in a script's hands.
struct ProgramCallback {
    LuaMember member;
    // Keeps alive what the callable's bare target pointer refers to.
    std::shared_ptr<const void> target;
};

int callRaw(lua_State* state, const void* target) {
    // The target is the address of a function pointer, since a function pointer itself need not
    // fit in a pointer to void.
    return (*static_cast<const lua_CFunction*>(target))(state);
}

}  // namespace

void LuaDispatch::pushFunction(lua_State* state, LuaMember& member) {
    // Only the address goes in, so the member must neither move nor die while a script can call
    // the function.
    lua_pushlightuserdata(state, &member);
    lua_pushcclosure(state, &callFunction, 1);
}

LuaMember* LuaDispatch::memberAt(lua_State* state, int slot) {
    // The C function is what identifies a bound member. Anything else gives null, including values
    // that are no function, and its upvalues are left unread.
    if (lua_tocfunction(state, slot) != &callFunction) return nullptr;
    lua_getupvalue(state, slot, 1);
    auto* member = static_cast<LuaMember*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return member;
}

void LuaDispatch::pushInstanceMetatable(lua_State* state, LuaClass& type) {
    pushMemberMetatable(state, type);
    setMetamethod(state, type, "__gc", &releaseInstance);
    setMetamethod(state, type, "__tostring", &describeInstance);
}

void LuaDispatch::pushClassMetatable(lua_State* state, LuaClass& type) {
    pushMemberMetatable(state, type);
    setMetamethod(state, type, "__call", &construct);
}

LuaCallable LuaCallables::raw(int (*function)(lua_State*)) {
    // Static because the callable refers to it by address. With no parameters and `takesMore` it
    // accepts any call, but scores just 1, so a form with more points wins.
    static constexpr LuaSignature kAnything{nullptr, nullptr, 0, true};
    return make(&callRaw, &kAnything, function);
}

void LuaCallables::pushClosure(lua_State* state, const LuaCallable& callable, std::shared_ptr<const void> owner) {
    const LuaClass& type = LuaInterpreter::of(state).classes().findOrAdd(typeid(ProgramCallback));
    const auto callback =
        std::make_shared<ProgramCallback>(ProgramCallback{{&type, {}, false, {callable}}, std::move(owner)});
    // The box shares the callback and becomes the closure's upvalue, so the callback lives as long
    // as the function does.
    LuaStack::push(state, callback);
    const lua_CFunction call = [](lua_State* thread) {
        // While the interpreter closes, another finaliser may call this after `releaseInstance`
        // has cleared the box.
        const LuaBox* box = LuaBox::at(thread, lua_upvalueindex(1));
        if (!box) return luaL_error(thread, "the callback has been collected");
        return invoke(thread, static_cast<const ProgramCallback*>(box->instance)->member);
    };
    lua_pushcclosure(state, call, 1);
}

}  // namespace Engine
