/// Small operations on UTF-8 texts. Case and white space mean their ASCII forms.
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/core/math.h"

namespace Engine {

std::string_view trimmed(std::string_view text);
inline bool isBlank(std::string_view text) {
    return trimmed(text).empty();
}
inline bool containsText(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string lowerCased(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// Every piece, empty ones included; the pieces point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

std::string replaced(std::string_view text, std::string_view from, std::string_view to);

/// What follows the last `separator`, or the whole text when there is none.
std::string_view afterLast(std::string_view text, char separator);

std::string_view withoutByteOrderMark(std::string_view text);

/// How much of a value from outside a message quotes, about the rest of a line.
inline constexpr std::size_t kMostQuotedBytes = 64;

/// A value as a message quotes it: whole when it is short, else its first `kMostQuotedBytes` bytes (never half a
/// UTF-8 character) and how many bytes followed, so that a refused value cannot flood a log. A byte that is no part
/// of a UTF-8 character is written as "\xFF", and so is each byte of a control character but tab (ESC as "\x1B",
/// U+009B as "\xC2\x9B"), so that the message is UTF-8 and one line, and leaves a terminal as it was.
std::string excerpt(std::string_view text);

/// A line for a terminal or a log file: quoted as `excerpt` quotes, whole, and with its line feeds kept.
std::string printable(std::string_view text);

/// The whole text as a number, allowing white space around it and a plus sign; nothing when it is none or too large.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// "true" or "false" in any case.
std::optional<bool> parseBool(std::string_view text);

/// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> values);

/// Fills "{0}", "{1}" … in a pattern that comes from data. "{{" and "}}" are single braces; any other brace, and a
/// number without a value, stays as it is.
template <class... Values>
std::string formatText(std::string_view pattern, const Values&... values) {
    return fillPlaceholders(pattern, std::vector<std::string>{fmt::format("{}", values)...});
}

}  // namespace Engine
