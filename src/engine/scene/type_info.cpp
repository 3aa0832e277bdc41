/*
 * Keeps one table of classes for the whole process, reached by C++ type or by registered name, and
 * uses its entries to make objects and to read and copy their fields. `insert` fills both maps,
 * `find` answers null for an unknown class, and `get` turns that null into an error. An entry
 * stays at one address once it is stored, so others may hold pointers to it.
 */
#include "engine/scene/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/scene/data_node.h"

namespace Engine {

// Compares addresses, not names, so both sides must be stored entries rather than copies. A class
// derives from itself.
bool TypeInfo::derivesFrom(const TypeInfo& other) const {
    return this == &other || (base && base->derivesFrom(other));
}

std::shared_ptr<Object> TypeInfo::create() const {
    if (!make) throw Error("a {} cannot be created by its name", name);
    return make();
}

void TypeInfo::readFields(Object& object, const DataNode& data,
                          std::initializer_list<std::string_view> reserved) const {
    for (const auto& [key, value] : data.members()) {
        if (std::ranges::find(reserved, key) != reserved.end()) continue;
        // From the back, so that a class may redefine a field of its base.
        const auto field = std::ranges::find(fields.rbegin(), fields.rend(), key, &FieldInfo::name);
        if (field == fields.rend()) value.fail(fmt::format("{} has no such field", name));
        // Inside the lambda `data` is this member's value, not the whole node.
        value.blame([&, &data = value] { field->read(object, data); });
    }
}

void TypeInfo::copyFields(const Object& from, Object& to, const CloneMap& copies) const {
    // Goes from the front, so a redefined field is copied after the one of its base.
    for (const FieldInfo& field : fields) field.copy(from, to, copies);
}

namespace Types {
namespace {

struct Registry {
    std::unordered_map<std::type_index, TypeInfo> byType;
    // Keys and pointers look into the entries of `byType`, which do not move when that map grows.
    std::unordered_map<std::string_view, const TypeInfo*> byName;
};

Registry& registry() {
    static Registry& instance = *new Registry;
    return instance;
}

}  // namespace

const TypeInfo* find(std::string_view name) {
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : found->second;
}

const TypeInfo* find(const std::type_info& type) {
    const auto found = registry().byType.find(type);
    return found == registry().byType.end() ? nullptr : &found->second;
}

const TypeInfo& get(std::string_view name) {
    if (const TypeInfo* type = find(name)) return *type;
    throw Error("unknown type \"{}\"", name);
}

const TypeInfo& get(const std::type_info& type) {
    if (const TypeInfo* info = find(type)) return *info;
    throw Error("the type {} is not registered", nameOf(type));
}

std::string nameOf(const std::type_info& type) {
    if (const TypeInfo* info = find(type)) return info->name;
    // The demangler allocates with `malloc`, hence `free`. It gives null when it fails, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return std::string(afterLast(name ? name.get() : type.name(), ':'));
}

void insert(const std::type_info& type, TypeInfo info) {
    // The same class under the same name may come again; the first entry stays and the new one is
    // dropped.
    if (const TypeInfo* known = find(type); known && known->name == info.name) return;
    if (find(type) || find(info.name)) throw Error("the type {} is registered twice", info.name);
    // The name is keyed from the stored entry, because `info` has been moved from and ends with
    // this call.
    const TypeInfo& stored = registry().byType.emplace(type, std::move(info)).first->second;
    registry().byName.emplace(stored.name, &stored);
}

}  // namespace Types
}  // namespace Engine
