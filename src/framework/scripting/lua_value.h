/// Typed reads of the tables that the scripts hand over.
///
/// Numbers and booleans are parsed from the item's text, so "3" is an integer and "TRUE" a boolean. An item that is
/// missing or does not parse, and a sub-table that is missing, is an `Error` that names the key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lua/handles.h"
#include "framework/prelude.h"

namespace Tarvik {

/// In Lua `{Pos, Weight}`.
struct PointWeight {
    std::int32_t Pos = 0;
    std::int32_t Weight = 0;

    bool operator==(const PointWeight&) const = default;
};

/// In Lua `{Id = …, Value = …}`.
struct IntAttr {
    std::int32_t Id = 0;
    std::int32_t Value = 0;

    bool operator==(const IntAttr&) const = default;
};

namespace LuaValue {

/// A field's name, or an item's position from 1.
class Key {
public:
    Key(const char* name) : value_(name) {}
    Key(std::string_view name) : value_(std::string(name)) {}
    Key(const std::string& name) : value_(name) {}
    Key(std::int32_t index) : value_(index) {}

    const LuaVariant& value() const { return value_; }

private:
    LuaVariant value_;
};

LuaTable subTable(const LuaTable& table, const Key& key);

/// `read(table, 1)` up to `read(table, length)`.
template <class Read>
auto readEach(const LuaTable& table, Read read) {
    std::vector<decltype(read(table, 1))> values;
    const std::int32_t length = table.length();
    values.reserve(static_cast<std::size_t>(length));
    for (std::int32_t index = 1; index <= length; ++index) values.push_back(read(table, index));
    return values;
}

std::int32_t IntValue(const LuaTable& table, const Key& key);
float FloatValue(const LuaTable& table, const Key& key);
bool BoolValue(const LuaTable& table, const Key& key);

/// As Lua reads a string: nil gives nothing and a number its text; any other value is an error that names the key.
std::optional<std::string> StringValue(const LuaTable& table, std::string_view key);
/// Nothing unless the item is a string.
std::optional<std::string> StringValue(const LuaTable& table, std::int32_t index);

std::vector<std::int32_t> IntArrayValue(const LuaTable& table);
std::vector<std::int32_t> IntArrayValue(const LuaTable& table, const Key& key);
std::vector<std::vector<std::int32_t>> IntArray2Value(const LuaTable& table, const Key& key);
std::vector<bool> BoolArrayValue(const LuaTable& table);
std::vector<bool> BoolArrayValue(const LuaTable& table, const Key& key);

PointWeight PointWeightValue(const LuaTable& table);
PointWeight PointWeightValue(const LuaTable& table, const Key& key);
std::vector<PointWeight> PointWeightArrayValue(const LuaTable& table);
std::vector<PointWeight> PointWeightArrayValue(const LuaTable& table, const Key& key);
std::vector<std::vector<PointWeight>> PointWeightArray2Value(const LuaTable& table, const Key& key);

IntAttr IntAttrValue(const LuaTable& table);
IntAttr IntAttrValue(const LuaTable& table, const Key& key);
std::vector<IntAttr> IntAttrArrayValue(const LuaTable& table);
std::vector<IntAttr> IntAttrArrayValue(const LuaTable& table, const Key& key);

}  // namespace LuaValue
}  // namespace Tarvik
