/// Named values that a tree component holds for whichever tree it runs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

class DataNode;
template <class T>
struct FieldCodec;
class TreeAsset;

/// As a node's field it is either a value of its own, or the name of one of the component's variables.
template <class T>
struct Shared {
    Shared() = default;
    Shared(T initial) : value(std::move(initial)) {}

    T value{};
    std::string name;
};

using SharedInt = Shared<std::int32_t>;
using SharedIntList = Shared<std::vector<std::int32_t>>;
using SharedExternalBehaviorList = Shared<std::vector<AssetRef<TreeAsset>>>;

using SharedVariable = std::variant<SharedInt, SharedIntList, SharedExternalBehaviorList>;

/// `7`, or `"nameOfAVariable"`.
template <>
struct FieldCodec<SharedInt> {
    static void read(SharedInt& field, const DataNode& data);
};

/// `{"SharedIntList": [1, 2]}`
template <>
struct FieldCodec<SharedVariable> {
    static void read(SharedVariable& variable, const DataNode& data);
};

}  // namespace Engine
