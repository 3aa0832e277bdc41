/// A class lists its editor fields once, in `static void Describe(Fields<Self>&)`; the list serves loading and cloning.
/// A header that only declares `Describe` needs no more than the forward declaration in component.h.
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "engine/scene/component.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type_info.h"

namespace Engine {

template <class T>
concept Described = requires(Fields<T>& fields) { T::Describe(fields); };

/// The field list of an `Object`. Names must be literals. The fields of the registered base are already there.
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& type) : type_(type) {}

    template <class Value, class Owner>
    Fields& add(std::string_view name, Value Owner::* member) {
        type_.fields.push_back({
            name,
            [member](Object& object, const DataNode& data) { FieldCodec<Value>::read(self(object).*member, data); },
            [member](const Object& from, Object& to, const CloneMap& copies) {
                self(to).*member = static_cast<const T&>(from).*member;
                remapValue(self(to).*member, copies);
            },
        });
        return *this;
    }

    /// A field behind accessors. The setter runs before the object's `OnCreate`.
    template <class Getter, class Setter>
    Fields& add(std::string_view name, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        type_.fields.push_back({
            name,
            [set](Object& object, const DataNode& data) { std::invoke(set, self(object), readValue<Value>(data)); },
            [get, set](const Object& from, Object& to, const CloneMap& copies) {
                Value value = std::invoke(get, static_cast<const T&>(from));
                remapValue(value, copies);
                std::invoke(set, self(to), std::move(value));
            },
        });
        return *this;
    }

    /// A field that the editor saves but that the class works out for itself. A stored value is read past unseen.
    Fields& computed(std::string_view name) {
        type_.fields.push_back({name, [](Object&, const DataNode&) {}, [](const Object&, Object&, const CloneMap&) {}});
        return *this;
    }

    /// Takes in the fields of a base that is an `Object` but is not registered itself.
    template <class Base>
        requires std::derived_from<T, Base>
    Fields& include() {
        Fields<Base> fields(type_);
        Base::Describe(fields);
        return *this;
    }

    /// A method that `SceneObject::sendMessage` reaches by name, with one text.
    template <class Method>
    Fields& message(std::string_view name, Method method) {
        type_.messages.push_back(
            {name, [method](Object& object, const std::string& text) { std::invoke(method, self(object), text); }});
        return *this;
    }

private:
    static T& self(Object& object) { return static_cast<T&>(object); }

    TypeInfo& type_;
};

/// The field list of a plain record that is itself the value of a field.
template <class T>
    requires(!std::derived_from<T, Object>)
class Fields<T> {
public:
    struct Field {
        std::string_view name;
        std::function<void(T&, const DataNode&)> read;
        std::function<void(T&, const CloneMap&)> remap;
    };

    template <class Value>
    Fields& add(std::string_view name, Value T::* member) {
        list_.push_back({name,
                         [member](T& record, const DataNode& data) { FieldCodec<Value>::read(record.*member, data); },
                         [member](T& record, const CloneMap& copies) { remapValue(record.*member, copies); }});
        return *this;
    }

    static const std::vector<Field>& list() {
        static const Fields fields = [] {
            Fields described;
            T::Describe(described);
            return described;
        }();
        return fields.list_;
    }

private:
    std::vector<Field> list_;
};

template <Described T>
    requires(!std::derived_from<T, Object>)
struct FieldCodec<T> {
    static void read(T& record, const DataNode& data) {
        const auto& fields = Fields<T>::list();
        for (const auto& [key, value] : data.members()) {
            const auto field = std::ranges::find(fields, key, &Fields<T>::Field::name);
            if (field == fields.end()) value.fail("unknown field");
            field->read(record, value);
        }
    }
    static void remap(T& record, const CloneMap& copies) {
        for (const auto& field : Fields<T>::list()) field.remap(record, copies);
    }
};

namespace Types {

/// Makes a class known to content under `name`. `Base` is its nearest registered base: `Component`, `Asset`, …
template <class T, class Base>
    requires std::derived_from<T, Base>
void add(std::string name) {
    TypeInfo type;
    if constexpr (!std::same_as<Base, Object>) {
        type = of<Base>();
        type.base = &of<Base>();
    }
    type.name = std::move(name);
    type.matches = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    type.make = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
        type.make = []() -> std::shared_ptr<Object> {
            if constexpr (std::derived_from<T, Component>)
                return Component::make<T>();
            else
                return std::make_shared<T>();
        };
    }
    if constexpr (Described<T>) {
        Fields<T> fields(type);
        T::Describe(fields);
    }
    insert(typeid(T), std::move(type));
}

}  // namespace Types
}  // namespace Engine
