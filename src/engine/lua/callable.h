/// C++ functions with their types erased for the runtime, and Lua functions as `std::function`s.
///
/// The templates here are instantiated once for each signature, not for each member, which keeps bindings light.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/lua/handles.h"

namespace Engine {

// A parameter list with its types erased. `parameters` and `kinds` run in parallel: entry i of
// both belongs to the argument in slot i + 1.
struct LuaSignature {
    using Matcher = LuaMatch (*)(lua_State*, int slot);
    using Kind = std::string (*)(lua_State*);

    const Matcher* parameters;
    const Kind* kinds;  // null for a function that reads the stack itself
    // For a method this includes the instance, so a method without parameters counts 1.
    int count;
    bool takesMore;
};

/// One overload, getter or setter. `invoke` reads its arguments from slot 1 on and returns the number of results.
struct LuaCallable {
    int (*invoke)(lua_State*, const void* target) = nullptr;
    // Null for the getters and setters made from fields and variables, which read fixed slots.
    const LuaSignature* signature = nullptr;
    // Holds the bytes of a function pointer, a member pointer or a small closure. They are copied
    // along with the struct, and no destructor runs for them.
    alignas(8) std::byte target[4 * sizeof(void*)] = {};
};

namespace LuaCallables {

// Strips references and const, so `const std::string&` and `std::string` share one converter.
template <class T>
using Convert = LuaConvert<std::remove_cvref_t<T>>;
// What `get` returns, be it a value or a reference. `decltype` does not evaluate the call, so the
// null state is never used.
template <class T>
using Loaded = decltype(Convert<T>::get(nullptr, 0));

template <class F>
LuaCallable make(int (*invoke)(lua_State*, const void*), const LuaSignature* signature, const F& target) {
    // The target is copied as plain bytes and never destroyed, so a capture that owns something,
    // such as a `std::string`, is refused here.
    static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= sizeof(LuaCallable::target),
                  "a bound lambda may capture only a few references or numbers");
    LuaCallable callable{invoke, signature};
    new (callable.target) F(target);
    return callable;
}

template <class... A>
struct SignatureOf {
    // The closing null keeps the array from being empty when there are no parameters; `count`
    // leaves it out.
    static constexpr LuaSignature::Matcher kMatchers[] = {&Convert<A>::match..., nullptr};
    static constexpr LuaSignature::Kind kKinds[] = {&Convert<A>::kind..., nullptr};
    static constexpr bool kTakesMore = (std::is_same_v<std::remove_cvref_t<A>, LuaVarargs> || ...);
    static constexpr LuaSignature kValue{kMatchers, kKinds, static_cast<int>(sizeof...(A)), kTakesMore};
};

template <class T>
int pushResults(lua_State* state, T&& value) {
    LuaStack::push(state, std::forward<T>(value));
    return 1;
}
template <class... T>
int pushResults(lua_State* state, std::tuple<T...>&& values) {
    // The comma fold pushes from left to right, so the first element becomes the first result. An
    // empty tuple gives none.
    std::apply([state](const auto&... value) { (LuaStack::push(state, value), ...); }, values);
    return sizeof...(T);
}
template <class First, class Second>
int pushResults(lua_State* state, std::pair<First, Second>&& values) {
    LuaStack::push(state, values.first);
    LuaStack::push(state, values.second);
    return 2;
}
inline int pushResults(lua_State* state, LuaVarargs&& values) {
    LuaStack::push(state, values);
    return static_cast<int>(values.size());
}

// Takes the instance as an ordinary first argument, so `Thunk` can treat it like any other
// parameter. `decltype(auto)` keeps a returned reference a reference.
template <class F, class Self, class... A>
decltype(auto) callOn(F method, Self& self, A&&... arguments) {
    return (self.*method)(static_cast<A&&>(arguments)...);
}

template <class F, class R, class Indices, class... A>
struct Thunk;

/// The call is a constructor's body because braces read the arguments from left to right; parentheses need not.
template <class F, class R, std::size_t... I, class... A>
struct Thunk<F, R, std::index_sequence<I...>, A...> {
    Thunk([[maybe_unused]] lua_State* state, const F& f, Loaded<A>&&... arguments) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            // With a void `R` nothing is pushed and `results` stays 0.
            if constexpr (std::is_void_v<R>)
                callOn(f, static_cast<Loaded<A>&&>(arguments)...);
            else
                results = pushResults(state, callOn(f, static_cast<Loaded<A>&&>(arguments)...));
        } else {
            if constexpr (std::is_void_v<R>)
                f(static_cast<Loaded<A>&&>(arguments)...);
            else
                results = pushResults(state, f(static_cast<Loaded<A>&&>(arguments)...));
        }
    }

    static int invoke(lua_State* state, const void* target) {
        return Thunk{state, *static_cast<const F*>(target), Convert<A>::get(state, static_cast<int>(I) + 1)...}.results;
    }

    int results = 0;
};

template <class F, class R, class... A>
LuaCallable wrap(const F& f) {
    return make(&Thunk<F, R, std::index_sequence_for<A...>, A...>::invoke, &SignatureOf<A...>::kValue, f);
}

template <class R, class... A>
LuaCallable from(R (*function)(A...)) {
    return wrap<R (*)(A...), R, A...>(function);
}
template <class F, class R, class... A>
LuaCallable fromClosure(const F& closure, R (F::*)(A...) const) {
    // `R` and `A` are deduced from the call operator, which therefore has to be const and not a
    // template.
    return wrap<F, R, A...>(closure);
}
template <class F>
    requires std::is_class_v<F>
LuaCallable from(const F& lambda) {
    // Unary plus turns a lambda without captures into a plain function pointer, so such lambdas
    // share one thunk for each signature. A lambda with captures keeps its own type and its own
    // thunk.
    if constexpr (requires { +lambda; })
        return from(+lambda);
    else
        return fromClosure(lambda, &F::operator());
}

template <class T, class R, class Owner, class... A, bool kNoexcept>
LuaCallable fromMethod(R (Owner::*method)(A...) noexcept(kNoexcept)) {
    // The pointer converts from `Owner` to `T`, so a method inherited from a base is called on an
    // instance loaded as `T`. The instance becomes the first parameter.
    return wrap<R (T::*)(A...), R, T&, A...>(method);
}
template <class T, class R, class Owner, class... A, bool kNoexcept>
LuaCallable fromMethod(R (Owner::*method)(A...) const noexcept(kNoexcept)) {
    return wrap<R (T::*)(A...) const, R, T&, A...>(method);
}
template <class T, class F>
    requires(!std::is_member_pointer_v<F>)
LuaCallable fromMethod(const F& function) {
    return from(function);
}

LuaCallable raw(int (*function)(lua_State*));

template <class T, class V>
LuaCallable fieldGetter(V T::* member) {
    const auto get = [](lua_State* state, const void* target) {
        // `.**` is `.*` followed by a dereference: the target bytes hold the member pointer, which
        // is then applied to the instance in slot 1.
        LuaStack::push(state, LuaConvert<T>::get(state, 1).**static_cast<V T::* const*>(target));
        return 1;
    };
    return make(get, nullptr, member);
}

template <class T, class V>
LuaCallable fieldSetter([[maybe_unused]] V T::* member) {
    if constexpr (std::is_const_v<V>) {
        // The null `invoke` marks a const field as read-only.
        return {};
    } else {
        const auto set = [](lua_State* state, const void* target) {
            T& self = LuaConvert<T>::get(state, 1);
            self.**static_cast<V T::* const*>(target) = LuaConvert<V>::get(state, 2);
            return 0;
        };
        return make(set, nullptr, member);
    }
}

template <class V>
LuaCallable variableGetter(V* variable) {
    const auto get = [](lua_State* state, const void* target) {
        LuaStack::push(state, **static_cast<V* const*>(target));
        return 1;
    };
    // Only the address is stored, so the variable must outlive its binding.
    return make(get, nullptr, variable);
}

template <class V>
LuaCallable variableSetter([[maybe_unused]] V* variable) {
    if constexpr (std::is_const_v<V>) {
        return {};
    } else {
        // There is no instance here, so the new value is in slot 1, where a field's setter has it
        // in slot 2.
        const auto set = [](lua_State* state, const void* target) {
            **static_cast<V* const*>(target) = LuaConvert<V>::get(state, 1);
            return 0;
        };
        return make(set, nullptr, variable);
    }
}

template <class T, class... A>
auto construct(A... arguments) {
    // A value type is returned as itself; anything else is made on the heap with shared ownership.
    if constexpr (LuaDetail::kCanBeValue<T>)
        return T(std::forward<A>(arguments)...);
    else
        return std::make_shared<T>(std::forward<A>(arguments)...);
}

/// Pushes a Lua function that calls `callable` and keeps `owner` alive.
void pushClosure(lua_State* state, const LuaCallable& callable, std::shared_ptr<const void> owner);

}  // namespace LuaCallables

/// A script's function as a callback. Nil is an empty callback; one whose interpreter has closed does nothing.
template <class R, class... A>
struct LuaConvert<std::function<R(A...)>> {
    using Function = std::function<R(A...)>;

    struct Callback {
        // Where a result is due, an empty `function` answers `R{}`, such as 0 or false, so `R`
        // must be default-constructible.
        R operator()(A... arguments) const {
            if constexpr (std::is_void_v<R>)
                function.call(arguments...);
            else
                return function ? function.callAs<R>(arguments...) : R{};
        }

        LuaFunction function;
    };

    /// Less exact than `LuaFunction`, so that of two such overloads the one made for scripts is chosen.
    static LuaMatch match(lua_State* state, int slot) {
        const LuaMatch match = LuaConvert<LuaFunction>::match(state, slot);
        return match == LuaMatch::Exact ? LuaMatch::Good : match;
    }
    static std::string kind(lua_State*) { return "function"; }

    static Function get(lua_State* state, int slot) {
        // Without this, nil would become a `Callback`, and C++ code testing the `std::function`
        // would take it for a set one.
        if (LuaStack::isNil(state, slot)) return {};
        return Callback{LuaConvert<LuaFunction>::get(state, slot)};
    }

    static void push(lua_State* state, const Function& function) {
        if (!function) return LuaStack::pushNil(state);
        // A callback that came from a script goes back as the same Lua function, so passing it to
        // and fro adds no layers.
        if (const auto* callback = function.template target<Callback>()) return callback->function.push(state);
        auto copy = std::make_shared<const Function>(function);
        // A `std::function` cannot be a callable's target, as it is not trivially copyable. The
        // lambda therefore captures a bare pointer, which stays valid because the closure owns
        // `copy`. Moving `copy` below does not move the function it points to.
        const auto forward = [target = copy.get()](A... arguments) -> R {
            return (*target)(std::forward<A>(arguments)...);
        };
        LuaCallables::pushClosure(state, LuaCallables::from(forward), std::move(copy));
    }
};

}  // namespace Engine
