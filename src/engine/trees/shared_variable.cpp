/*
 * Reads shared values from content in two forms: a node's field, which is a number or a variable's
 * name, and a component's variable, which carries its type as its only key.
 */
#include "engine/trees/shared_variable.h"

#include "engine/scene/field_codecs.h"
#include "engine/trees/tree_asset.h"

namespace Engine {
namespace {

template <class Variable>
Variable readVariable(const DataNode& data) {
    // Converts through the constructor of `Shared`, so the name stays empty and the value counts
    // as its own.
    return readValue<decltype(Variable::value)>(data);
}

}  // namespace

void FieldCodec<SharedInt>::read(SharedInt& field, const DataNode& data) {
    // `7` sets the value, while `"lives"` sets only the name, which is looked up on the component
    // when a node asks.
    if (data.isString())
        field.name = data.asString();
    else
        field = readVariable<SharedInt>(data);
}

void FieldCodec<SharedVariable>::read(SharedVariable& variable, const DataNode& data) {
    const auto members = data.members();
    if (members.size() != 1) data.fail("a variable is written as {\"ItsType\": value}");

    // The key picks the variant's alternative: `{"SharedInt": 7}` holds a `SharedInt` of 7, and
    // `variable` later refuses to give it out as a list.
    const auto& [type, value] = members.front();
    if (type == "SharedInt")
        variable = readVariable<SharedInt>(value);
    else if (type == "SharedIntList")
        variable = readVariable<SharedIntList>(value);
    else if (type == "SharedExternalBehaviorList")
        variable = readVariable<SharedExternalBehaviorList>(value);
    else
        value.fail("a variable is a SharedInt, a SharedIntList or a SharedExternalBehaviorList");
}

}  // namespace Engine
