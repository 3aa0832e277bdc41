/// How C++ values cross to Lua and back. Specialise `LuaConvert` for a type that needs rules of its own.
///
///   bool, numbers, enumerations          as themselves; a 64-bit integer beyond 2^53 is a string of digits
///   strings, vectors and spans of bytes  strings
///   vectors, arrays, maps                tables, copied
///   std::optional<T>, T*                 nil for nothing; as trailing arguments they may be left out
///   an `Object`                          by T&, T*, Ref<T>, AssetRef<T> or shared_ptr<T>. Only a `Ref` takes a
///                                        destroyed one, as null. A script's value keeps an asset loaded.
///   any other class                      shared by shared_ptr<T> (or by T* and T& with shared_from_this), else copied
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/lua/stack.h"
#include "engine/scene/object.h"

namespace Engine {

template <class T>
class AssetRef;

/// `match` and `get` read a slot; `push` adds one value; `kind` names what `get` takes, as scripts know it.
template <class T>
struct LuaConvert;

namespace LuaStack {

// The reference and const are stripped so that one converter serves every form of the argument:
// pushing "abc" deduces const char (&)[4] and looks up `LuaConvert<char[4]>`. The cast forwards
// the value, so a temporary can reach a converter's `push(T&&)` and be moved from.
template <class T>
void push(lua_State* state, T&& value) {
    LuaConvert<std::remove_cvref_t<T>>::push(state, static_cast<T&&>(value));
}

/// A `Reader` whose target is a `std::optional<T>`.
template <class T>
void readInto(lua_State* state, int slot, void* target) {
    // `get` runs before `emplace` is entered, so when it throws, the target still holds what it
    // held before. The caller must pass the address of a `std::optional<T>` with this same T, as
    // nothing here checks it.
    static_cast<std::optional<T>*>(target)->emplace(LuaConvert<T>::get(state, slot));
}

}  // namespace LuaStack

namespace LuaDetail {

// Also holds for `Object` itself. T must be a complete type here, or the base cannot be looked up.
template <class T>
concept SceneClass = std::is_base_of_v<Object, T>;

template <class T>
concept SelfSharing = requires(const T& value) { value.shared_from_this(); };

// Scene classes are left out first, so an `Object` that happens to have `begin` and `size` still
// crosses as an object. `Map`, `Bytes` and `Sequence` split what remains so that no type fits two
// of them; an overlap would make the choice of converter ambiguous.
template <class T>
concept Collection = !SceneClass<T> && requires(const T& values) {
    typename T::value_type;
    values.begin();
    values.size();
};

template <class T>
concept Map = Collection<T> && requires { typename T::mapped_type; };

// A `std::vector<std::uint8_t>` therefore becomes a string, while a `std::vector<std::int8_t>` is
// a `Sequence` and becomes a table of integers.
template <class T>
inline constexpr bool kIsByte =
    std::is_same_v<T, char> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::byte>;

template <class T>
concept Bytes = Collection<T> && kIsByte<typename T::value_type>;

template <class T>
concept Sequence = Collection<T> && !Map<T> && !Bytes<T>;

/// Whether it can lie inside a Lua value, whose memory is aligned to 8 bytes and is freed without a destructor.
template <class T>
inline constexpr bool kCanBeValue =
    std::is_trivially_destructible_v<T> && std::is_copy_constructible_v<T> && alignof(T) <= 8;

// Its address is handed to `matchObject` and `toObject`, which lets code that is no template test
// for T. `Object` itself needs no cast, since whatever arrives is one.
template <class T>
bool isOfType(const Object& object) {
    if constexpr (std::is_same_v<T, Object>)
        return true;
    else
        return dynamic_cast<const T*>(&object) != nullptr;
}

// The half that nullable forms share; each adds its own `get` and `push`. Nil matches as `Loose`
// and not as `None`, so an overload stays in the running when such an argument is nil.
template <class T>
struct OrNil {
    static LuaMatch match(lua_State* state, int slot) {
        return LuaStack::isNil(state, slot) ? LuaMatch::Loose : LuaConvert<std::remove_cv_t<T>>::match(state, slot);
    }
    static std::string kind(lua_State* state) { return LuaConvert<std::remove_cv_t<T>>::kind(state); }
};

// Looks no further than the table itself; its items are checked when `get` converts them.
// Overloads on a vector of numbers and a vector of strings thus score the same for one table, and
// the one bound first is taken.
struct AsTable {
    static LuaMatch match(lua_State* state, int slot) {
        return LuaStack::typeAt(state, slot) == LuaType::Table ? LuaMatch::Good : LuaMatch::None;
    }
    static std::string kind(lua_State*) { return "table"; }
};

}  // namespace LuaDetail

template <class T>
struct LuaConvert {
    // Types that no specialisation takes end up here, so a union, for one, is refused at compile
    // time.
    static_assert(std::is_class_v<T>, "this type cannot cross to Lua");

    static LuaMatch match(lua_State* state, int slot) { return LuaStack::matchInstance(state, slot, typeid(T)); }
    static std::string kind(lua_State* state) { return LuaStack::className(state, typeid(T)); }
    // Gives the instance the script holds and not a copy, so what C++ changes through it is seen
    // by the script.
    static T& get(lua_State* state, int slot) { return *static_cast<T*>(LuaStack::toInstance(state, slot, typeid(T))); }

    static void push(lua_State* state, const T& value) {
        if constexpr (LuaDetail::SelfSharing<T>) {
            // The pointer shares ownership with the existing owner but points at `value`,
            // whichever base `shared_from_this` belongs to. The instance must already be owned by
            // a shared_ptr, or `shared_from_this` throws std::bad_weak_ptr.
            LuaStack::push(state, std::shared_ptr<const T>(value.shared_from_this(), &value));
        } else if (!LuaDetail::kCanBeValue<T> || !LuaStack::pushIfValue(state, typeid(T), &value)) {
            // Reached when T cannot lie inside a Lua value, or when `pushIfValue` declines it; the
            // script then shares a copy on the heap.
            LuaStack::push(state, std::make_shared<T>(value));
        }
    }

    static void push(lua_State* state, T&& value) {
        // A type that can lie in Lua memory gains nothing from a move and takes the copying path.
        // The rest, among them temporaries that have `shared_from_this` but no owner yet, are
        // moved into a shared_ptr of their own.
        if constexpr (LuaDetail::kCanBeValue<T>)
            push(state, std::as_const(value));
        else
            LuaStack::push(state, std::make_shared<T>(std::move(value)));
    }
};

template <LuaDetail::SceneClass T>
struct LuaConvert<T> {
    static LuaMatch match(lua_State* state, int slot) {
        return LuaStack::matchObject(state, slot, typeid(T), &LuaDetail::isOfType<T>);
    }
    static std::string kind(lua_State* state) { return LuaStack::className(state, typeid(T)); }
    static T& get(lua_State* state, int slot) {
        return static_cast<T&>(LuaStack::toObject(state, slot, typeid(T), &LuaDetail::isOfType<T>));
    }
    // Passes the address on, so the script refers to the object itself and T need not be copyable.
    static void push(lua_State* state, const T& value) { LuaStack::pushObject(state, &value); }
};

template <class T>
struct LuaConvert<T*> : LuaDetail::OrNil<T> {
    using Target = std::remove_cv_t<T>;

    // Compiles just for types whose converter gives a reference: the address of a string or vector
    // returned by value cannot be taken.
    static T* get(lua_State* state, int slot) {
        return LuaStack::isNil(state, slot) ? nullptr : &LuaConvert<Target>::get(state, slot);
    }
    static void push(lua_State* state, const T* value) {
        // The check sits in `push`, so a function may still take a T* to a class without
        // `shared_from_this`; it is handing one to a script that is refused.
        static_assert(LuaDetail::SelfSharing<Target>, "a script could outlive this pointer: hand over a shared_ptr");
        if (value)
            LuaConvert<Target>::push(state, *value);
        else
            LuaStack::pushNil(state);
    }
};

template <class T>
struct LuaConvert<Ref<T>> : LuaDetail::OrNil<T> {
    static Ref<T> get(lua_State* state, int slot) {
        // The destroyed object has to be caught before the T* converter sees it, since that one
        // does not accept it. Nil passes on and comes back as null too.
        return LuaStack::isDestroyedObject(state, slot) ? nullptr : LuaConvert<T*>::get(state, slot);
    }
    static void push(lua_State* state, const Ref<T>& value) { LuaStack::pushObject(state, value.get()); }
};

template <class T>
struct LuaConvert<AssetRef<T>> : LuaDetail::OrNil<T> {
    static AssetRef<T> get(lua_State* state, int slot) { return LuaConvert<T*>::get(state, slot); }
    static void push(lua_State* state, const AssetRef<T>& value) { LuaStack::pushObject(state, value.get()); }
};

template <class T>
struct LuaConvert<std::shared_ptr<T>> : LuaDetail::OrNil<T> {
    static std::shared_ptr<T> get(lua_State* state, int slot) {
        if (LuaStack::isNil(state, slot)) return nullptr;
        if constexpr (LuaDetail::SceneClass<T>) {
            // The object supplies its own ownership, so the result counts with its existing owners
            // and does not start a second count.
            return std::static_pointer_cast<T>(LuaConvert<T*>::get(state, slot)->shared_from_this());
        } else {
            return std::static_pointer_cast<T>(LuaStack::toSharedInstance(state, slot, typeid(T)));
        }
    }

    static void push(lua_State* state, const std::shared_ptr<T>& value) {
        if (!value) return LuaStack::pushNil(state);
        if constexpr (LuaDetail::SceneClass<T>) {
            LuaStack::pushObject(state, value.get(), true);
        } else if constexpr (std::is_polymorphic_v<T>) {
            // For a polymorphic class the script is given the whole object. If Derived has bases A
            // and B, a shared_ptr<B> may point 8 bytes into it; the cast to void gives its start,
            // and `typeid` of the reference gives Derived, not B.
            const T& instance = *value;
            LuaStack::pushShared(state, value, typeid(T), dynamic_cast<const void*>(&instance), typeid(instance));
        } else {
            // Without virtual functions the run-time type cannot be asked for, so T stands for
            // both the declared and the actual type.
            LuaStack::pushShared(state, value, typeid(T), value.get(), typeid(T));
        }
    }
};

template <class T>
struct LuaConvert<std::optional<T>> : LuaDetail::OrNil<T> {
    static std::optional<T> get(lua_State* state, int slot) {
        // The outermost optional takes the nil. An optional that holds a null pointer and an empty
        // one both go out as nil, so the difference is lost on the way back.
        if (LuaStack::isNil(state, slot)) return std::nullopt;
        return LuaConvert<T>::get(state, slot);
    }
    static void push(lua_State* state, const std::optional<T>& value) {
        if (value)
            LuaStack::push(state, *value);
        else
            LuaStack::pushNil(state);
    }
};

// Has `push` alone, so a function can return nullptr but cannot take it as a parameter.
template <>
struct LuaConvert<std::nullptr_t> {
    static void push(lua_State* state, std::nullptr_t) { LuaStack::pushNil(state); }
};

template <>
struct LuaConvert<bool> {
    static LuaMatch match(lua_State* state, int slot) { return LuaStack::matchType(state, slot, LuaType::Boolean); }
    static std::string kind(lua_State*) { return "boolean"; }
    static bool get(lua_State* state, int slot) { return LuaStack::toBoolean(state, slot); }
    static void push(lua_State* state, bool value) { LuaStack::pushBoolean(state, value); }
};

template <std::floating_point T>
struct LuaConvert<T> {
    // A string such as "5" does not match, though Lua itself would convert it in arithmetic. This
    // keeps overloads on a number and on a string apart.
    static LuaMatch match(lua_State* state, int slot) {
        return LuaStack::typeAt(state, slot) == LuaType::Number ? LuaMatch::Good : LuaMatch::None;
    }
    static std::string kind(lua_State*) { return "number"; }
    static T get(lua_State* state, int slot) { return static_cast<T>(LuaStack::toNumber(state, slot)); }
    static void push(lua_State* state, T value) { LuaStack::pushNumber(state, value); }
};

template <std::integral T>
struct LuaConvert<T> {
    // Decided by size and not by name: `long` is wide on 64-bit Linux and narrow on Windows.
    static constexpr bool kIsWide = sizeof(T) == sizeof(std::int64_t);

    static LuaMatch match(lua_State* state, int slot) { return LuaStack::matchInteger(state, slot, kIsWide); }
    static std::string kind(lua_State*) { return "integer"; }

    static T get(lua_State* state, int slot) {
        using Limits = std::numeric_limits<T>;
        // The bounds of T go along, 0 and 255 for std::uint8_t, so the result can be cast back
        // without wrapping.
        if constexpr (!kIsWide)
            return static_cast<T>(LuaStack::toInteger(state, slot, Limits::min(), Limits::max()));
        else if constexpr (Limits::is_signed)
            return LuaStack::toInt64(state, slot);
        else
            return LuaStack::toUint64(state, slot);
    }

    static void push(lua_State* state, T value) {
        // A double holds every integer of 32 bits exactly, up to 4294967295, so the narrow types
        // need no other form.
        if constexpr (!kIsWide)
            LuaStack::pushNumber(state, value);
        else if constexpr (std::is_signed_v<T>)
            LuaStack::pushInt64(state, value);
        else
            LuaStack::pushUint64(state, value);
    }
};

template <class T>
    requires std::is_enum_v<T>
struct LuaConvert<T> {
    static LuaMatch match(lua_State* state, int slot) { return LuaStack::matchInteger(state, slot, false); }
    /// Scripts write an enumerator as `Side.Left`, so the enumeration's name says more than "integer".
    static std::string kind(lua_State* state) { return LuaStack::className(state, typeid(T), "integer"); }
    static T get(lua_State* state, int slot) { return static_cast<T>(LuaStack::toEnumerator(state, slot, typeid(T))); }
    // The cast gives every enumeration one path, whatever its underlying type: 255 in a
    // std::uint8_t stays 255, and -1 in an int stays -1.
    static void push(lua_State* state, T value) { LuaStack::pushInt64(state, static_cast<std::int64_t>(value)); }
};

template <LuaDetail::Bytes T>
struct LuaConvert<T> {
    static LuaMatch match(lua_State* state, int slot) { return LuaStack::matchString(state, slot); }
    static std::string kind(lua_State*) { return "string"; }

    static T get(lua_State* state, int slot) {
        const std::string_view bytes = LuaStack::toString(state, slot);
        const auto* first = reinterpret_cast<const typename T::value_type*>(bytes.data());
        // A string or vector copies the bytes. A view or span points into Lua's own string and is
        // good only while Lua keeps that string. The length is carried along, so zero bytes inside
        // survive.
        return T(first, first + bytes.size());
    }

    static void push(lua_State* state, const T& value) {
        LuaStack::pushString(state, {reinterpret_cast<const char*>(value.data()), value.size()});
    }
};

template <>
struct LuaConvert<const char*> {
    static LuaMatch match(lua_State* state, int slot) { return LuaStack::matchString(state, slot); }
    static std::string kind(lua_State*) { return "string"; }
    // Points into Lua's string, which ends with a zero, and must not be kept beyond the call. The
    // length is dropped, so a reader stops at the first zero byte.
    static const char* get(lua_State* state, int slot) { return LuaStack::toString(state, slot).data(); }
    static void push(lua_State* state, const char* value) {
        if (value)
            LuaStack::pushString(state, value);
        else
            LuaStack::pushNil(state);
    }
};

// Serves string literals, whose type is an array. The array decays to a pointer, so the text ends
// at its first zero.
template <std::size_t kSize>
struct LuaConvert<char[kSize]> : LuaConvert<const char*> {};

template <LuaDetail::Sequence T>
struct LuaConvert<T> : LuaDetail::AsTable {
    static T get(lua_State* state, int slot) {
        T items;
        // `readItems` knows nothing of T: it hands each item's slot to `append`, along with
        // `items` as a bare pointer.
        LuaStack::readItems(state, slot, &append, &items);
        return items;
    }

    static void push(lua_State* state, const T& items) {
        LuaStack::pushTable(state, items.size(), 0);
        int index = 0;
        // The item's type is spelled out because std::vector<bool> yields proxies; binding to
        // `const bool&` turns each into a bool that has a converter.
        for (const typename T::value_type& item : items) {
            LuaStack::push(state, item);
            // Lua counts from 1, hence the increment first: {7, 9} is stored as [1] = 7 and [2] =
            // 9.
            LuaStack::storeItem(state, ++index);
        }
    }

private:
    static void append(lua_State* state, int slot, void* target) {
        T& items = *static_cast<T*>(target);
        // Inserting at the end suits a vector and a std::set alike; in a set, duplicates collapse,
        // so {3, 3, 5} leaves 3 and 5.
        items.insert(items.end(), LuaConvert<typename T::value_type>::get(state, slot));
    }
};

template <LuaDetail::Map T>
struct LuaConvert<T> : LuaDetail::AsTable {
    static T get(lua_State* state, int slot) {
        T pairs;
        LuaStack::readPairs(state, slot, &insert, &pairs);
        return pairs;
    }

    static void push(lua_State* state, const T& pairs) {
        LuaStack::pushTable(state, 0, pairs.size());
        for (const auto& [key, value] : pairs) {
            // The key goes below the value, in the order `storePair` finds them.
            LuaStack::push(state, key);
            LuaStack::push(state, value);
            LuaStack::storePair(state);
        }
    }

private:
    static void insert(lua_State* state, int keySlot, int valueSlot, void* target) {
        // When two Lua keys become one C++ key, a std::map keeps the first to arrive. As float
        // keys, 16777216 and 16777217 are both 16777216, and Lua promises no order of traversal.
        static_cast<T*>(target)->emplace(LuaConvert<typename T::key_type>::get(state, keySlot),
                                         LuaConvert<typename T::mapped_type>::get(state, valueSlot));
    }
};

}  // namespace Engine
