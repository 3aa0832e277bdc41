#include "framework/config/settings.h"

#include <cmath>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/scene/field_codecs.h"
#include "framework/prelude.h"

namespace Tarvik {
namespace {

template <class T>
void assign(T& variable, const std::optional<T>& parsed, std::string_view expected) {
    if (!parsed) throw Error("expected {}", expected);
    variable = *parsed;
}

void parseInto(bool& variable, std::string_view text) {
    assign(variable, parseBool(text), "true or false");
}

void parseInto(std::int32_t& variable, std::string_view text) {
    assign(variable, parseNumber<std::int32_t>(text), "a whole number");
}

void parseInto(float& variable, std::string_view text) {
    const auto number = parseNumber<float>(text);
    assign(variable, number && std::isfinite(*number) ? number : std::nullopt, "a number");
}

void parseInto(std::string& variable, std::string_view text) {
    variable = text;
}

void parseInto(std::vector<std::string>& variable, std::string_view text) {
    variable.clear();
    for (const std::string_view item : split(text, ','))
        if (!item.empty()) variable.emplace_back(item);
}

}  // namespace

void Settings::set(std::string_view name, std::string_view text) {
    const auto entry = variables_.find(name);
    if (entry == variables_.end()) throw Error("unknown setting \"{}\"", excerpt(name));
    try {
        std::visit([text](auto* variable) { parseInto(*variable, text); }, entry->second);
    } catch (const Error& error) {
        throw Error("setting {}: {}, got \"{}\"", name, error.what(), excerpt(text));
    }
}

void Settings::load(const std::string& path) {
    for (const auto& [name, value] : DataNode::parse(Files::read(path), path).members()) {
        const auto entry = variables_.find(name);
        if (entry == variables_.end()) value.fail("unknown setting");
        std::visit([&data = value]<class T>(T* variable) { *variable = readValue<T>(data); }, entry->second);
    }
}

}  // namespace Tarvik
