/// Makes C++ classes and functions known to scripts. Only `bindings.cpp` files include this header.
///
///     lua.bindClass<Door, Component>("Tarvik.Door")
///         .method("Open", &Door::Open)
///         .method("Lock", overloadOf<int>(&Door::Lock))       // One name may be bound several times.
///         .method("Lock", [](Door& door) { door.Lock(0); })   // A default argument is another overload.
///         .field("speed", &Door::speed)
///         .property("angle", &Door::angle, &Door::setAngle)
///         .staticProperty("Instance", &Door::Instance);
///     lua.bindTable("Tarvik.Util").function("Log", &Util::Log);  // Any room may add to any table or class.
///     lua.bindEnum<Side>("Side", {{"Left", Side::Left}, {"Right", Side::Right}});
///
/// `convert.h` lists the types that may cross. A result that is a tuple or a pair becomes several results.
#pragma once

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/lua/callable.h"
#include "engine/lua/state.h"

namespace Engine {

class Asset;
class Component;
class LuaClass;

/// Picks one C++ overload by its parameters: `overloadOf<int, bool>(&Door::Lock)`.
template <class... A>
struct OverloadPicker {
    template <class R>
    constexpr auto operator()(R (*function)(A...)) const {
        return function;
    }
    template <class R, class T>
    constexpr auto operator()(R (T::*method)(A...)) const {
        return method;
    }
    template <class R, class T>
    constexpr auto operator()(R (T::*method)(A...) const) const {
        return method;
    }
};
template <class... A>
inline constexpr OverloadPicker<A...> overloadOf{};

/// What the runtime has to know of a bound C++ type.
struct LuaClassTraits {
    const std::type_info* type = nullptr;
    std::size_t size = 0;
    void* (*copy)(void* memory, const void* original) = nullptr;  // what can be a value only
    const LuaClassTraits* base = nullptr;
    void* (*toBase)(void*) = nullptr;         // plain classes only
    LuaStack::ObjectTest isOfType = nullptr;  // classes derived from `Object` only
};

/// The part of binding that needs no templates.
class LuaClassEditor {
public:
    explicit LuaClassEditor(LuaClass& target) : class_(&target) {}

protected:
    void addMethod(std::string_view name, const LuaCallable& callable);
    void addFunction(std::string_view name, const LuaCallable& callable);
    void addConstructor(const LuaCallable& callable);
    /// A setter without `invoke` makes the property read-only.
    void addProperty(std::string_view name, bool isStatic, const LuaCallable& getter, const LuaCallable& setter);
    void addConstant(std::string_view name, const LuaArgument& value);
    void addEnumerator(std::string_view name, std::int64_t value);

private:
    friend class LuaState;
    LuaClass* class_;
};

/// Binds the members that need no instance. `Self` is what each line returns.
template <class Self>
class LuaStaticBinder : public LuaClassEditor {
public:
    using LuaClassEditor::LuaClassEditor;

    /// A static function, or a lambda that captures at most a few references.
    template <class F>
    Self& function(std::string_view name, F function) {
        addFunction(name, LuaCallables::from(function));
        return self();
    }

    /// A function that works on the stack itself, through `LuaStack`, and returns the number of its results.
    Self& rawFunction(std::string_view name, int (*function)(lua_State*)) {
        addFunction(name, LuaCallables::raw(function));
        return self();
    }

    /// A variable; read-only when it is const.
    template <class V>
    Self& staticField(std::string_view name, V* variable) {
        addProperty(name, true, LuaCallables::variableGetter(variable), LuaCallables::variableSetter(variable));
        return self();
    }

    template <class Getter>
    Self& staticProperty(std::string_view name, Getter getter) {
        addProperty(name, true, LuaCallables::from(getter), {});
        return self();
    }

    template <class Getter, class Setter>
    Self& staticProperty(std::string_view name, Getter getter, Setter setter) {
        addProperty(name, true, LuaCallables::from(getter), LuaCallables::from(setter));
        return self();
    }

    /// A number, boolean or string that never changes.
    Self& constant(std::string_view name, const LuaArgument& value) {
        addConstant(name, value);
        return self();
    }

    /// Makes calling the class call `make`.
    template <class F>
    Self& factory(F make) {
        addConstructor(LuaCallables::from(make));
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class LuaTableBinder : public LuaStaticBinder<LuaTableBinder> {
public:
    using LuaStaticBinder::LuaStaticBinder;
};

/// Wherever a member function is taken, a function or lambda whose first parameter is the instance does as well.
template <class T>
class LuaClassBinder : public LuaStaticBinder<LuaClassBinder<T>> {
public:
    using LuaStaticBinder<LuaClassBinder>::LuaStaticBinder;

    template <class... A>
    LuaClassBinder& constructor() {
        return this->factory(&LuaCallables::construct<T, A...>);
    }

    /// The names of Lua's operators, such as "__add" and "__tostring", bind those operators.
    template <class F>
    LuaClassBinder& method(std::string_view name, F method) {
        this->addMethod(name, LuaCallables::fromMethod<T>(method));
        return *this;
    }

    template <class V, class Owner>
    LuaClassBinder& field(std::string_view name, V Owner::* member) {
        this->addProperty(name, false, LuaCallables::fieldGetter<T, V>(member),
                          LuaCallables::fieldSetter<T, V>(member));
        return *this;
    }

    template <class V, class Owner>
    LuaClassBinder& readOnlyField(std::string_view name, V Owner::* member) {
        this->addProperty(name, false, LuaCallables::fieldGetter<T, V>(member), {});
        return *this;
    }

    template <class Getter>
    LuaClassBinder& property(std::string_view name, Getter getter) {
        this->addProperty(name, false, LuaCallables::fromMethod<T>(getter), {});
        return *this;
    }

    template <class Getter, class Setter>
    LuaClassBinder& property(std::string_view name, Getter getter, Setter setter) {
        this->addProperty(name, false, LuaCallables::fromMethod<T>(getter), LuaCallables::fromMethod<T>(setter));
        return *this;
    }
};

namespace LuaDetail {

/// The base that a class gets when its binding names none.
template <class T, class... Candidates>
struct ImpliedBase {
    using Type = void;
};
template <class T, class First, class... Rest>
struct ImpliedBase<T, First, Rest...> {
    using Type = std::conditional_t<std::is_base_of_v<First, T> && !std::is_same_v<First, T>, First,
                                    typename ImpliedBase<T, Rest...>::Type>;
};

template <class T, class NamedBase = void>
const LuaClassTraits& traitsOf() {
    using Base = std::conditional_t<std::is_void_v<NamedBase>, typename ImpliedBase<T, Component, Asset, Object>::Type,
                                    NamedBase>;
    static const LuaClassTraits traits = [] {
        LuaClassTraits made{.type = &typeid(T), .size = sizeof(T)};
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            made.base = &traitsOf<Base>();
            made.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
        }
        if constexpr (kCanBeValue<T>)
            made.copy = [](void* memory, const void* from) -> void* {
                return new (memory) T(*static_cast<const T*>(from));
            };
        if constexpr (SceneClass<T>) made.isOfType = &isOfType<T>;
        return made;
    }();
    return traits;
}

}  // namespace LuaDetail

template <class T, class Base>
LuaClassBinder<T> LuaState::bindClass(std::string_view name) {
    return LuaClassBinder<T>(declareClass(name, LuaDetail::traitsOf<T, Base>(), false));
}

template <class T>
LuaClassBinder<T> LuaState::bindValue(std::string_view name) {
    static_assert(LuaDetail::kCanBeValue<T>, "a value needs a copy constructor and no destructor");
    return LuaClassBinder<T>(declareClass(name, LuaDetail::traitsOf<T>(), true));
}

template <class E>
void LuaState::bindEnum(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> values) {
    LuaClassEditor editor(declareClass(name, LuaDetail::traitsOf<E>(), false));
    for (const auto& [label, value] : values) editor.addEnumerator(label, static_cast<std::int64_t>(value));
}

}  // namespace Engine
