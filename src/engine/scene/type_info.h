/// What the engine knows of a class at run time: its name, its base, its editor fields and its messages.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

class DataNode;

/// The copies made so far by one clone, by their originals.
using CloneMap = std::unordered_map<const Object*, Object*>;

struct FieldInfo {
    std::string_view name;
    std::function<void(Object&, const DataNode&)> read;
    std::function<void(const Object& from, Object& to, const CloneMap&)> copy;
};

struct MessageInfo {
    std::string_view name;
    std::function<void(Object&, const std::string&)> deliver;
};

class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;  // those of the bases first
    std::vector<MessageInfo> messages;
    std::shared_ptr<Object> (*make)() = nullptr;  // null for a class that content cannot create
    bool (*matches)(const Object&) = nullptr;

    bool derivesFrom(const TypeInfo& other) const;

    std::shared_ptr<Object> create() const;

    /// Sets the fields that `data` names, in its order. An unknown key is an error unless it is `reserved`.
    void readFields(Object& object, const DataNode& data, std::initializer_list<std::string_view> reserved = {}) const;

    void copyFields(const Object& from, Object& to, const CloneMap& copies = {}) const;
};

namespace Types {

/// Null when no such class is registered.
const TypeInfo* find(std::string_view name);
const TypeInfo* find(const std::type_info& type);

/// The same, but an unknown class is an error.
const TypeInfo& get(std::string_view name);
const TypeInfo& get(const std::type_info& type);

template <class T>
const TypeInfo& of() {
    return get(typeid(T));
}

inline const TypeInfo& of(const Object& object) {
    return get(typeid(object));
}

/// The registered name, or else the C++ name without its namespaces.
std::string nameOf(const std::type_info& type);

/// See `Types::add` in fields.h.
void insert(const std::type_info& type, TypeInfo info);

}  // namespace Types
}  // namespace Engine
