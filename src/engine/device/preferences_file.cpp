#include "engine/device/preferences_file.h"

#include <limits>
#include <utility>

#include <fmt/format.h>
#include <utf8.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace Engine::PreferencesFile {
namespace {

using nlohmann::json;

/// For an error: a value as it is written, or only the kind of a structure, which may nest deeply.
std::string describe(const json& value) {
    return value.is_structured() ? fmt::format("an {}", value.type_name()) : value.dump();
}

// Scripts store any bytes, but a JSON string holds only UTF-8; other texts are written as arrays of their bytes.
json textToJson(const std::string& text) {
    if (utf8::is_valid(text.begin(), text.end())) return text;
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string textFromJson(const json& text) {
    if (text.is_string()) return text.get<std::string>();
    if (!text.is_array()) throw Error("{} is neither a text nor the bytes of one", describe(text));
    std::string bytes;
    for (const json& byte : text) {
        if (!byte.is_number_unsigned() || byte.get<std::uint64_t>() > std::numeric_limits<std::uint8_t>::max())
            throw Error("{} is no byte", describe(byte));
        bytes += static_cast<char>(byte.get<std::uint8_t>());
    }
    return bytes;
}

Value valueFromJson(const json& value) {
    if (!value.is_number_integer()) return textFromJson(value);
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                   : value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min())
        throw Error("{} does not fit 32 bits", value.dump());
    return value.get<std::int32_t>();
}

}  // namespace

std::string write(const Values& values) {
    std::string lines;
    for (const auto& [key, value] : values) {
        const auto* text = std::get_if<std::string>(&value);
        lines += lines.empty() ? "\n" : ",\n";
        lines += json::array({textToJson(key), text ? textToJson(*text) : json(std::get<std::int32_t>(value))}).dump();
    }
    return '[' + lines + "\n]\n";
}

Contents read(const std::string& text) {
    const json pairs = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!pairs.is_array()) throw Error("the preferences are not a JSON array");
    Contents contents;
    for (const json& pair : pairs) {
        try {
            if (!pair.is_array() || pair.size() != 2) throw Error("{} is no pair of a key and a value", describe(pair));
            try {
                contents.values[textFromJson(pair[0])] = valueFromJson(pair[1]);
            } catch (const Error& error) {
                throw Error("the preference {}: {}", describe(pair[0]), error.what());
            }
        } catch (const Error& error) {
            contents.refused.emplace_back(error.what());
        }
    }
    return contents;
}

}  // namespace Engine::PreferencesFile
