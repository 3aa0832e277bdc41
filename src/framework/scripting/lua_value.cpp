/*
 * Converts Lua table fields into C++ values in layers. Scalars go through `parsed`, which owns the
 * error messages; records are built from scalars; arrays run a keyed reader over each position by
 * `itemsOf`; and the keyed forms first step into a sub-table with `subTable`. Nothing is kept
 * between calls, and an error at any depth abandons the whole read, so no partly filled array is
 * returned.
 */
#include "framework/scripting/lua_value.h"

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace Tarvik::LuaValue {
namespace {

// Fetches the item, rejects nil, then hands its text to `parse`. `kind` serves only the message.
// The key named is the innermost one: a bad second number in the third row of a nested array is
// reported as field 2.
template <class T>
T parsed(const LuaTable& table, const Key& key, std::string_view kind, std::optional<T> (*parse)(std::string_view)) {
    const LuaVariant item = table.get(key.value());
    if (item.isNil()) throw Error("Lua field '{}' is missing", key.value().toString());
    if (const std::optional<T> value = parse(item.toString())) return *value;
    throw Error("Lua field '{}' is not {}: {}", key.value().toString(), kind, item.toString());
}

/// Picks the form with a key out of a reader's overloads.
template <class T>
std::vector<T> itemsOf(const LuaTable& table, T (*read)(const LuaTable&, const Key&)) {
    // Readers such as `IntArrayValue` are overloaded, and only the table-and-key form fits the
    // parameter type, which also settles `T`. `readEach` passes plain positions, which convert to
    // `Key`.
    return readEach(table, read);
}

}  // namespace

LuaTable subTable(const LuaTable& table, const Key& key) {
    // An absent field and a field of another type both end as an empty handle, hence the single
    // message. Callers can use the result without a check of their own.
    LuaTable found = table.get(key.value()).table();
    if (!found) throw Error("Lua field '{}' is missing or not a table", key.value().toString());
    return found;
}

std::int32_t IntValue(const LuaTable& table, const Key& key) {
    return parsed(table, key, "a 32-bit integer", &parseNumber<std::int32_t>);
}

float FloatValue(const LuaTable& table, const Key& key) {
    return parsed(table, key, "a number", &parseNumber<float>);
}

bool BoolValue(const LuaTable& table, const Key& key) {
    return parsed(table, key, "a boolean", &parseBool);
}

std::optional<std::string> StringValue(const LuaTable& table, std::string_view key) {
    return table.get<std::optional<std::string>>(key);
}

// Stricter than the form that takes a name: in `{5, "a"}` position 1 gives nothing, because the
// number is not turned into text, and position 2 gives "a".
std::optional<std::string> StringValue(const LuaTable& table, std::int32_t index) {
    const LuaVariant item = table.get(index);
    if (item.type() != LuaType::String) return std::nullopt;
    return item.string();
}

std::vector<std::int32_t> IntArrayValue(const LuaTable& table) {
    return itemsOf(table, &IntValue);
}

std::vector<std::int32_t> IntArrayValue(const LuaTable& table, const Key& key) {
    return IntArrayValue(subTable(table, key));
}

// `{{1, 2}, {3}}` gives two rows, [1, 2] and [3]. Each row goes through the keyed `IntArrayValue`,
// so a row that is not a table is an error, while an empty one gives an empty vector.
std::vector<std::vector<std::int32_t>> IntArray2Value(const LuaTable& table, const Key& key) {
    return itemsOf(subTable(table, key), &IntArrayValue);
}

std::vector<bool> BoolArrayValue(const LuaTable& table) {
    return itemsOf(table, &BoolValue);
}

std::vector<bool> BoolArrayValue(const LuaTable& table, const Key& key) {
    return BoolArrayValue(subTable(table, key));
}

// Read by position: `{5, 10}` gives Pos 5 and Weight 10. Items after the second are ignored.
PointWeight PointWeightValue(const LuaTable& table) {
    return {IntValue(table, 1), IntValue(table, 2)};
}

PointWeight PointWeightValue(const LuaTable& table, const Key& key) {
    return PointWeightValue(subTable(table, key));
}

std::vector<PointWeight> PointWeightArrayValue(const LuaTable& table) {
    return itemsOf(table, &PointWeightValue);
}

std::vector<PointWeight> PointWeightArrayValue(const LuaTable& table, const Key& key) {
    return PointWeightArrayValue(subTable(table, key));
}

std::vector<std::vector<PointWeight>> PointWeightArray2Value(const LuaTable& table, const Key& key) {
    return itemsOf(subTable(table, key), &PointWeightArrayValue);
}

IntAttr IntAttrValue(const LuaTable& table) {
    return {IntValue(table, "Id"), IntValue(table, "Value")};
}

IntAttr IntAttrValue(const LuaTable& table, const Key& key) {
    return IntAttrValue(subTable(table, key));
}

std::vector<IntAttr> IntAttrArrayValue(const LuaTable& table) {
    return itemsOf(table, &IntAttrValue);
}

std::vector<IntAttr> IntAttrArrayValue(const LuaTable& table, const Key& key) {
    return IntAttrArrayValue(subTable(table, key));
}

}  // namespace Tarvik::LuaValue
