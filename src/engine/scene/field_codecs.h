/// How each kind of editor field is read from content, and how its references follow a clone.
#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/asset.h"
#include "engine/scene/data_node.h"
#include "engine/scene/type_info.h"

namespace Engine {

template <class T>
class Fields;

/// Specialise it to add a kind of field: `read` is required, `remap` is for kinds that hold scene references.
template <class T>
struct FieldCodec;

template <class T>
T readValue(const DataNode& data) {
    T value{};
    FieldCodec<T>::read(value, data);
    return value;
}

template <class T>
void remapValue(T& value, const CloneMap& copies) {
    if constexpr (requires { FieldCodec<T>::remap(value, copies); }) FieldCodec<T>::remap(value, copies);
}

void readPlain(bool& value, const DataNode& data);
void readPlain(float& value, const DataNode& data);
void readPlain(double& value, const DataNode& data);
void readPlain(std::string& value, const DataNode& data);
void readPlain(Vector2& value, const DataNode& data);     // [x, y]
void readPlain(Vector3& value, const DataNode& data);     // [x, y, z]
void readPlain(Vector4& value, const DataNode& data);     // [x, y, z, w]
void readPlain(Quaternion& value, const DataNode& data);  // Euler angles [x, y, z]
void readPlain(Color& value, const DataNode& data);       // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]
void readPlain(Rect& value, const DataNode& data);        // [x, y, width, height]

template <class T>
    requires requires(T& value, const DataNode& data) { readPlain(value, data); }
struct FieldCodec<T> {
    static void read(T& value, const DataNode& data) { readPlain(value, data); }
};

template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, std::uint64_t>)
struct FieldCodec<T> {
    static void read(T& value, const DataNode& data) {
        value = static_cast<T>(data.asInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

/// An enumeration is written by name. Declare its names beside it:
/// `inline EnumNames<Fit> enumNames(Fit) { return {{"None", Fit::None}, {"Preferred", Fit::Preferred}}; }`
template <class E>
using EnumNames = std::vector<std::pair<std::string_view, E>>;

template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void read(E& value, const DataNode& data) {
        std::string choices;
        for (const auto& [name, named] : enumNames(E{})) {
            if (name == data.asString()) {
                value = named;
                return;
            }
            choices.append(choices.empty() ? "" : ", ").append(name);
        }
        data.fail("\"" + data.asString() + "\" is not one of " + choices);
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void read(Ref<T>& value, const DataNode& data) {
        value = static_cast<T*>(data.asSceneReference(Types::of<T>()));
    }
    static void remap(Ref<T>& value, const CloneMap& copies) {
        if (const auto copy = copies.find(value.get()); copy != copies.end()) value = static_cast<T*>(copy->second);
    }
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static void read(AssetRef<T>& value, const DataNode& data) { value = assetCast<T>(data.asAsset(Types::of<T>())); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(std::vector<T>& values, const DataNode& data) {
        values.clear();
        for (const DataNode& item : data.items()) values.push_back(readValue<T>(item));
    }
    static void remap(std::vector<T>& values, const CloneMap& copies) {
        if constexpr (!std::same_as<T, bool>)
            for (T& value : values) remapValue(value, copies);
    }
};

template <class T, class Order>
struct FieldCodec<std::map<std::string, T, Order>> {
    static void read(std::map<std::string, T, Order>& values, const DataNode& data) {
        values.clear();
        for (const auto& [key, item] : data.members()) values.emplace(key, readValue<T>(item));
    }
    static void remap(std::map<std::string, T, Order>& values, const CloneMap& copies) {
        for (auto& [key, value] : values) remapValue(value, copies);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void read(std::optional<T>& value, const DataNode& data) {
        value = data.isNull() ? std::nullopt : std::optional<T>(readValue<T>(data));
    }
    static void remap(std::optional<T>& value, const CloneMap& copies) {
        if (value) remapValue(*value, copies);
    }
};

}  // namespace Engine
