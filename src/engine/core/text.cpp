/*
 * Trims, splits, replaces and parses text, and makes text from outside fit to print. `excerpt` and
 * `printable` both go through `spelledAsUtf8`, which escapes what a log or terminal should not
 * receive raw. Functions that return a `string_view`, or pieces of one, copy nothing, so the
 * caller's text must outlive the result. The parsers return nothing for malformed input instead of
 * throwing.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <array>

#include <utf8.h>

namespace Engine {
namespace {

// Bytes of a multi-byte UTF-8 character lie outside A to Z and pass unchanged.
char lowerCased(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// Tab, and line feed where lines are kept, pass; any other character of C0, DEL or C1 would move a terminal's cursor,
/// colour it or ring it, or forge a line of a log.
bool isControl(char32_t character, bool keepLines) {
    if (character == '\t' || (keepLines && character == '\n')) return false;
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

/// The text with each byte that is no part of a UTF-8 character, and each byte of a control character, written as
/// "\xFF", so that a log stays UTF-8 and a terminal shows what came.
std::string spelledAsUtf8(std::string_view text, bool keepLines) {
    std::string spelled;
    const auto quote = [&spelled](auto from, auto to) {
        for (; from != to; ++from) spelled += fmt::format("\\x{:02X}", static_cast<unsigned char>(*from));
    };
    // Each round copies the valid run up to `invalid`, where `utf8::next` cannot meet a broken
    // sequence and throw, then escapes one bad byte. Going on right after that byte ensures
    // progress and keeps a valid character that follows it.
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        while (at != invalid) {
            const auto start = at;
            if (isControl(utf8::next(at, invalid), keepLines))
                quote(start, at);
            else
                spelled.append(start, at);
        }
        if (invalid != text.end()) quote(invalid, ++at);
    }
    return spelled;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    // Without this, blank text would pass `npos` to `substr`, which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string lowerCased(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = lowerCased(letter);
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowerCased(x) == lowerCased(y); });
}

// "a,,b" gives "a", "" and "b". A separator at the end adds an empty piece, and empty text gives
// one empty piece, so the result is never empty.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 every time and would loop forever, hence the test. The search
    // goes on behind each match and never looks into `to`: "aaa" with "aa" replaced by "b" gives
    // "ba".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view afterLast(std::string_view text, char separator) {
    const auto at = text.rfind(separator);
    return at == std::string_view::npos ? text : text.substr(at + 1);
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string excerpt(std::string_view text) {
    if (text.size() <= kMostQuotedBytes) return spelledAsUtf8(text, false);
    std::size_t cut = kMostQuotedBytes;
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    // A character is at most four bytes long, so only three steps back can still be inside one.
    for (int step = 0; step < 3 && continues(text[cut]); ++step) --cut;
    const std::size_t rest = text.size() - cut;
    return fmt::format("{}... ({} more byte{})", spelledAsUtf8(text.substr(0, cut), false), rest, rest == 1 ? "" : "s");
}

std::string printable(std::string_view text) {
    return spelledAsUtf8(text, true);
}

std::optional<bool> parseBool(std::string_view text) {
    if (equalsIgnoringCase(trimmed(text), "true")) return true;
    if (equalsIgnoringCase(trimmed(text), "false")) return false;
    return std::nullopt;
}

// One digit per channel in the short forms, two in the long ones, and alpha stays 1 when absent.
// "#f80" gives 15/15, 8/15 and 0, so 1, 0.533 and 0.
std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    std::array channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Comparing the end pointer refuses a channel read only in part, such as "1g".
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// One pass from left to right; inserted values are not scanned again, so braces in them stay. With
// the single value "a", "{0} {{x}} {5}" becomes "a {x} {5}".
std::string fillPlaceholders(std::string_view pattern, std::span<const std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        if (pattern.starts_with('{')) {
            const char* end = pattern.data() + pattern.size();
            std::size_t index = 0;
            const auto [close, error] = std::from_chars(pattern.data() + 1, end, index);
            // `close` may be the end of the pattern, so that is tested before it is read. A number
            // too large for the index sets `error`, and its brace is then copied as plain text.
            if (error == std::errc() && close != end && *close == '}' && index < values.size()) {
                result += values[index];
                pattern = {close + 1, end};
                continue;
            }
        }
        result += pattern.front();
        // One brace has been copied already; a doubled one is skipped whole, so its second half
        // cannot open a placeholder.
        pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
    return result;
}

}  // namespace Engine
