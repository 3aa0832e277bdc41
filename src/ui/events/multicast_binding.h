/// How scripts make, join, read and assign a `Multicast`. Only `bindings.cpp` files include this header.
#pragma once

#include <optional>
#include <string_view>

#include "engine/lua/binder.h"
#include "framework/prelude.h"
#include "ui/events/multicast.h"

namespace Tarvik {

/// From nil, a function, or one that a script has made or read before.
template <class Callback>
Callback multicastFrom(const LuaVariant& value) {
    if (value.isNil()) return {};
    if (const LuaFunction function = value.function()) return Callback(function.as<typename Callback::Function>());
    if (value.handle().isNull()) throw Error("a function was expected, not {}", value.toString());
    return value.handle().as<Callback>();
}

/// `Name(func)`, `Name(func, self)`, which hands `self` over first, and `a + b`.
template <class Callback>
void bindMulticast(LuaState& lua, std::string_view name) {
    lua.bindClass<Callback>(name)
        .factory([](const typename Callback::Function& function) { return Callback(function); })
        .factory([](const LuaFunction& function, const LuaTable& self) {
            return Callback([function, self](const auto&... arguments) { function.call(self, arguments...); });
        })
        .function("__add", [](const LuaVariant& first, const LuaVariant& second) {
            return multicastFrom<Callback>(first) + multicastFrom<Callback>(second);
        });
}

/// An empty field reads as nil.
template <class T, class Callback>
void bindMulticastField(LuaClassBinder<T>& binder, std::string_view name, Callback T::* field) {
    binder.property(
        name, [field](const T& self) { return self.*field ? std::optional(self.*field) : std::nullopt; },
        [field](T& self, const LuaVariant& value) { self.*field = multicastFrom<Callback>(value); });
}

}  // namespace Tarvik
